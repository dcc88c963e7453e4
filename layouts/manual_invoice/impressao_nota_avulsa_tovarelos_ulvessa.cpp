/*
 * Prints each selected manual note on 88-line sheets through its own NotaTovarelosUlvessa object.
 * Placement and column tables say what stands where, while the class walks the item area and
 * decides when a sheet ends. Lines of that area are taken through NextAreaLine, which closes a
 * full sheet and opens the next, so the line counters and the running total have to change in
 * step. The head repeats on every sheet; the words and receivables go on the first, the totals,
 * additional observations and customer stub on the last. The note is marked as printed only after
 * all of that.
 */
#include "layouts/manual_invoice/impressao_nota_avulsa_tovarelos_ulvessa.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/frame_blocks.h"
#include "layouts/engine/placement.h"
#include "layouts/engine/print_run.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/print/amount_in_words.h"

namespace korva {
namespace {

using layouts::Fill;
using layouts::Fonte;
using layouts::FontSet;
using layouts::kStandard;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

const FontSet kComp12{Fonte::comp12};
const FontSet kNegritoComp12{Fonte::negrito, Fonte::comp12};
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kPrograma = "/*PRG#7962*/";
constexpr int kItemAreaLines = 32;

// The extra columns are handed over as a fragment that starts with a comma, and their aliases are
// the names the placement tables read. HORA_SAIDA is the database time at which the statement
// runs, not a stored time, so all notes of one run show the same hour.
std::string NotasSql() {
  return layouts::NotasAvulsasDaEmpresaSql(
      kPrograma,
      ", TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,"
      " korva_fis.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,"
      " korva_fis.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ICMS_SUBSTITUICAO");
}

// The items with the product's weight unit in place of the item's own when it has one, and the
// product's fiscal classification.
constexpr const char* kItensSql = R"(SELECT /*PRG#7962*/ NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,
       NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

// FRETE is read only when TIPO_FRETE is 2; with another type the box shows a literal zero even if
// the note holds a freight value.
std::string FreteDoDestinatario(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_FRETE").AsString() != "2") return "0,00";
  return FormatFloat(kMoney, context.note.FieldByName("FRETE").AsFloat());
}

// Company EMPRESA A with SIF 123 gives "MERCADORIA PRODUZIDA POR EMPRESA A SIF 123". Both fields
// come with the note, so the statement from NotasSql has to deliver them.
std::string LinhaProdutor(const NoteContext& context) {
  return "MERCADORIA PRODUZIDA POR " + context.note.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() + " SIF " +
         context.note.FieldByName("SIF").AsString();
}

// On every sheet of a note: the number at the top and in the stub, the operation and customer.
std::vector<Placement> Cabecalho() {
  return {
      {3, 107, kStandard, Value::Text("XX")},
      {3, 147, kNegritoComp12, Value::NoteNumber()},
      {9, 1, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {9, 62, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {12, 1, kStandard, Value::Field("NOME_CLIENTE")},
      {12, 112, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {12, 142, kStandard, Value::Field("DATA_EMISSAO")},
      {14, 1, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {14, 83, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {14, 120, kStandard, Value::Field("CEP_CLIENTE")},
      {14, 142, kStandard, Value::Field("DATA_SAIDA")},
      {16, 1, kStandard, Value::Field("CIDADE_CLIENTE")},
      {16, 72, kStandard, Value::Field("FONE_CLIENTE")},
      {16, 101, kStandard, Value::Field("UF_CLIENTE")},
      {16, 107, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
      {16, 142, kStandard, Value::Field("HORA_SAIDA")},
      {83, 147, kComp12, Value::Derived(layouts::NumeroImpressoTexto)},
  };
}

// The columns carry no line of their own, because Print passes the current one to PrintLine. The
// description is absent here: Print writes it itself at column 10, in the gap between the code,
// which ends at column 8, and the classification at 66.
std::vector<layouts::LineColumn> ColunasDoItem() {
  return {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").Width(8)},
      {66, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(5)},
      {73, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {79, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {85, kStandard, Value::Field("QUANTIDADE").Mask("000#.###").Width(8)},
      {104, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {136, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {150, kStandard, Value::Field("ICMS").Mask("#0.0")},
      {157, kStandard, Value::Field("IPI").Mask("#0.0")},
  };
}

// Printed once, on the note's last sheet. The lines are fixed and lie below the carry-out line, so
// they do not depend on how far the item area was filled.
std::vector<Placement> TotaisETransporte() {
  return {
      {59, 17, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {59, 50, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {59, 82, kStandard, Value::Field("BASE_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {59, 115, kStandard, Value::Field("VALOR_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {59, 150, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {61, 17, kStandard, Value::Derived(FreteDoDestinatario)},
      {61, 50, kStandard, Value::Text("0,00")},
      {61, 82, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {61, 115, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {61, 150, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {64, 3, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {64, 101, kStandard, Value::Field("TIPO_FRETE")},
      {64, 107, kComp12, Value::Field("PLACA_VEICULO")},
      {64, 135, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {66, 3, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {66, 76, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {66, 129, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {66, 135, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {68, 5, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {68, 27, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {68, 123, kStandard, Value::Field("PESO_BRUTO").Mask("###.00").Width(10)},
      {68, 150, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00").Width(10)},
      {71, 3, kStandard, Value::Derived(LinhaProdutor)},
  };
}

std::vector<Placement> Canhoto() {
  return {
      {83, 35, kStandard, Value::Derived(layouts::ClienteDoCanhoto)},
      {83, 100, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)},
  };
}

std::vector<Fill> Preenchimento() {
  std::vector<Fill> fill;
  for (const int line : {59, 61})
    for (const int column : {17, 50, 82, 115, 150}) fill.push_back({line, column, 8});
  fill.insert(fill.end(), {{64, 3, 8}, {64, 101, 1}, {64, 107, 8}, {64, 135, 8},  //
                           {66, 3, 8}, {66, 76, 8}, {66, 129, 2}, {66, 135, 8},   //
                           {68, 5, 8}, {68, 27, 8}, {68, 125, 8}, {68, 150, 8}});
  return fill;
}

// One note: the head with the amount in words and the receivables, then the item area, whose
// every line (items, description pieces, observations, the CIF remark) may start a new sheet.
class NotaTovarelosUlvessa {
 public:
  // The context starts without items and without a number; Print fills in the number and builds a
  // second context for the item lines.
  NotaTovarelosUlvessa(print::TRDprint& printer, const data::DataSet& note)
      : printer_(printer), note_(note), context_{note, nullptr, {}} {}

  void Print() {
    const double numero = note_.FieldByName("NOTA_SAIDA").AsFloat();
    // Set before PrintHead, since the head shows the number on every sheet. The mask pads to six
    // digits: 123 becomes 000123.
    context_.number = {FormatFloat("000000", numero), kNegritoComp12};
    PrintHead();
    PrintWords();
    PrintReceivables();

    data::Query items;
    items.SQL.SetText(kItensSql);
    items.ParamByName("SEQ_NOTA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    items.Open();
    // The item columns need the open item query, which context_ lacks. The number is copied here,
    // so it must already be set.
    const NoteContext itemContext{note_, &items, context_.number};
    const std::vector<layouts::LineColumn> columns = ColunasDoItem();
    for (; !items.Eof(); items.Next()) {
      // Comes before printing because line_ names the last line taken: after the head it is 23,
      // and this call moves it to 24.
      NextAreaLine();
      PrintLine(printer_, line_, columns, itemContext, items);
      // Added after the item's line is taken and before its further description lines. With 33
      // one-line items of 10.00, the break at the 33rd carries 320.00; a break inside a
      // description already counts that item.
      carried_ += items.FieldByName("VALOR_TOTAL").AsFloat();
      const std::string text = JuntaLinhas(RetiraAcentos(items.FieldByName("DESCRICAO").AsString()));
      // The text's own length as the limit on pieces amounts to no limit, as a piece holds at
      // least one character. A description of 100 characters gives 45, 45 and 10.
      const std::vector<std::string> pieces = layouts::Chunks(text, 45, Length(text));
      for (size_t i = 0; i < pieces.size(); ++i) {
        // The first piece shares the line with the item's columns; only the later ones take a new
        // line.
        if (i > 0) NextAreaLine();
        printer_.Imp(line_, 10, pieces[i]);
      }
    }

    // From here on carried_ holds the sum of all items, so a break caused by an observation
    // carries the full item total.
    PrintInArea(JuntaLinhas(note_.FieldByName("OBSERVACOES_CORPO").AsString()), 150, 7);
    for (const std::string& text :
         layouts::ObservacoesGrupoIcms(layouts::ObservacoesGrupoIcmsSql(kPrograma), note_))
      PrintInArea(text, 145, 11);
    if (layouts::FreteCif(note_)) {
      NextAreaLine();
      printer_.Imp(line_, 11, layouts::FraseCif(note_));
    }

    // Waits until the item area is finished, because only then is the current sheet known to be
    // the last.
    PrintPlacements(printer_, TotaisETransporte(), context_, note_);
    PrintAdditionalObservations();
    PrintPlacements(printer_, Canhoto(), context_, note_);
    if (note_.FieldByName("SITUACAO").AsString() != "I") layouts::MarcaNotaAvulsaImpressaSemNumero(note_, numero);
  }

 private:
  void PrintHead() {
    PrintPlacements(printer_, Cabecalho(), context_, note_);
    // One less than the area's first line, as NextAreaLine counts up before a line is used.
    line_ = 23;
    pageLines_ = 0;
  }

  // The total in words, upper case, in pieces of 80 without accents from line 19.
  void PrintWords() {
    print::TExtenso extenso;
    extenso.Value = note_.FieldByName("VALOR_TOTAL").AsFloat();
    std::string rest = UpperCase(extenso.Text());
    for (int line = 19; !Trim(rest).empty(); ++line) {
      printer_.Imp(line, 17, RetiraAcentos(Copy(rest, 1, 80)));
      rest = Copy(rest, 81, Length(rest));
    }
  }

  // Up to seven receivables, one a line from line 18.
  void PrintReceivables() {
    data::Query titulos;
    titulos.SQL.SetText(layouts::kTitulosNotaAvulsaSql);
    titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    titulos.Open();
    for (int line = 18; line <= 24 && !titulos.Eof(); ++line, titulos.Next()) {
      printer_.Imp(line, 107, titulos.FieldByName("numero_titulo").AsString());
      printer_.Imp(line, 130, titulos.FieldByName("data_vencimento").AsString());
      printer_.Imp(line, 149, AlinhaDireita(FormatFloat(kMoney, titulos.FieldByName("VALOR").AsFloat()), 10));
    }
  }

  // A text of the item area in pieces of `length`, one a line.
  void PrintInArea(const std::string& text, int length, int column) {
    // As with the descriptions, the length of the text serves as a limit that is never reached, so
    // nothing is cut off.
    for (const std::string& piece : layouts::Chunks(text, length, Length(text))) {
      NextAreaLine();
      printer_.Imp(line_, column, piece);
    }
  }

  // Moves to the item area's next line; past its 32 lines the sheet closes with the carry-out
  // line and the voided boxes, and the next one opens with the head and the carry-in line.
  void NextAreaLine() {
    ++line_;
    ++pageLines_;
    if (pageLines_ <= kItemAreaLines) return;
    // Uses the line just past the area: the 33rd request finds line_ at 56. The line that was
    // asked for goes to the next sheet.
    printer_.Imp(line_, 10, "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", carried_));
    PrintFill(printer_, Preenchimento());
    printer_.Novapagina();
    // Must follow Novapagina, or the head would be written over the sheet being closed. It also
    // resets both counters.
    PrintHead();
    ++line_;
    printer_.Imp(line_, 10, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", carried_));
    pageLines_ = 2;
    ++line_;
  }

  // At most 140 characters, on lines 72 and 73.
  void PrintAdditionalObservations() {
    if (note_.FieldByName("OBSERVACOES_ADICIONAIS").IsNull()) return;
    const std::string text = JuntaLinhas(note_.FieldByName("OBSERVACOES_ADICIONAIS").AsString());
    const std::vector<std::string> pieces = layouts::Chunks(text, 70, 2);
    for (size_t i = 0; i < pieces.size(); ++i) printer_.Imp(72 + static_cast<int>(i), 3, pieces[i]);
  }

  print::TRDprint& printer_;
  // Refers to the run's open query, so the object must not outlive the row it was made for.
  const data::DataSet& note_;
  NoteContext context_;
  // Between calls line_ is always 23 more than pageLines_ once a head is printed; a change to one
  // needs the same change to the other.
  int line_ = 0;
  int pageLines_ = 0;
  // Never reset at a page break, so each carry line shows the note's total so far, not that of one
  // sheet.
  double carried_ = 0;
};

}  // namespace

void ImpressaoNotaAvulsaTovarelosUlvessa(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // 88 lines at 8 per inch make an 11-inch sheet.
  const layouts::RunSetup setup{.printerStep = layouts::PrinterStep::PrinterSetup,
                                .page = {.lines = 88,
                                         .columns = 165,
                                         .standardFont = print::FonteTamanho::S20cpp,
                                         .linesPerInch = print::TamanhoLPP::Oito,
                                         .usaGerenciadorImpr = true},
                                .noteQuery = NotasSql()};
  // A new object for each note starts the counters and the carried sum at zero.
  layouts::ImprimeNotas(setup, *printer,
                        [&](data::Query& note) { NotaTovarelosUlvessa(*printer, note).Print(); });
}

}  // namespace korva

#include "layouts/manual_invoice/impressao_nota_avulsa_wesmora.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "layouts/engine/placement.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/print/raw_printer.h"

namespace korva {
namespace {

constexpr const char* kArquivo = "Nota.txt";
constexpr int kBlockLines = 12;
const std::string kEsc = "\x1B";
const std::string kCondensadoDesliga = "\x1B\x12";

constexpr const char* kNotasSql = R"(SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,
       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.SITUACAO,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,
       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.UF UF_CLIENTE, CLIENTE.CEP CEP_CLIENTE,
       CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.TIPO_PESSOA,
       korva_ven.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO
  FROM korva_mat.NOTA_SAIDA, korva_fin.CLIENTE, korva_ven.TRANSPORTADORA, korva_fin.TIPO_CLIENTE
 WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)
   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
   AND NOTA_SAIDA.ORIGEM = 'M')";

// The note's service items ('I'), its discounts ('D') and its due dates ('T'), in that order.
constexpr const char* kListagemSql = R"(SELECT 'I' TIPO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL
  FROM korva_mat.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
UNION ALL
SELECT 'D' TIPO,
       DECODE(TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',
              'TR', 'DESCONTO PROMOCIONAL **', '') DESCRICAO,
       0 QUANTIDADE, PERCENTUAL VALOR_UNITARIO, VALOR VALOR_TOTAL
  FROM korva_mat.NOTA_SAIDA_DESCONTO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
UNION ALL
SELECT 'T' TIPO, NVL(TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), 'C/APRES') DESCRICAO, 0 QUANTIDADE,
       NVL(VALOR, 0) VALOR_UNITARIO, 0 VALOR_TOTAL
  FROM korva_fin.TITULO_RECEBER
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 GROUP BY DATA_VENCIMENTO, VALOR)";

std::string Brancos(int count) { return std::string(std::max(0, count), ' '); }

// The text followed by blanks up to the width, then cut to it: always `width` characters.
std::string PreencheDireita(const std::string& text, int width) { return Copy(text + Brancos(width), 1, width); }

std::string Direita(const char* mask, double value, int width) {
  return layouts::PreencheEsquerda(FormatFloat(mask, value), width);
}

bool ControlaFormularioZero() {
  const Variant controla = ValorConfig("controla_formulario");
  return !controla.IsNullOrEmpty() && controla.AsDouble() == 0;
}

// The sheets of the selected notes as text lines, with the write-back of each note once the
// sheets have gone to the printer.
class Folhas {
 public:
  void Nota(const data::DataSet& note) {
    note_ = &note;
    numero_ = FormatFloat("#######0", note.FieldByName("NOTA_SAIDA").AsFloat());
    documento_ = layouts::DocumentoCliente(layouts::NoteContext{note, nullptr, {}});
    carried_ = 0;
    carryPending_ = false;
    firstDueDate_ = true;
    blockLines_ = 0;
    Cabecalho(true);
    formLine_ = 21;

    data::Query listing;
    listing.SQL.SetText(kListagemSql);
    listing.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    listing.Open();
    for (; !listing.Eof(); listing.Next()) {
      if (carryPending_ && carried_ != 0) {
        Linha(Brancos(7) + "DE TRANSPORTE" + Brancos(40) + Direita("##,###,##0.00", carried_, 12));
        carried_ = 0;
        carryPending_ = false;
        ++blockLines_;
      }
      const std::string tipo = listing.FieldByName("TIPO").AsString();
      const std::string descricao = listing.FieldByName("DESCRICAO").AsString();
      const double unitario = listing.FieldByName("VALOR_UNITARIO").AsFloat();
      const double total = listing.FieldByName("VALOR_TOTAL").AsFloat();
      if (tipo == "I") {
        carried_ += total;
        LinhaDoBloco(" " + Direita("#,###,##0", listing.FieldByName("QUANTIDADE").AsFloat(), 8) + " " +
                     PreencheDireita(descricao, 38) + " " + Direita("##,###,##0.0000", unitario, 9) + "  " +
                     Direita("#,###,##0.00", total, 10));
      } else if (tipo == "D") {
        LinhaDoBloco("  " +
                     PreencheDireita(descricao + " (" +
                                         layouts::PreencheEsquerda(FormatFloat("##0.00", unitario) + "%", 7) + " )",
                                     40) +
                     Brancos(16) + Direita("##,###,##0.00", total, 12));
      } else {
        if (firstDueDate_) {
          // The heading is a line of the block like any other: a block it fills closes before the
          // due date, which opens the next sheet.
          ++formLine_;
          firstDueDate_ = false;
          LinhaDoBloco(Brancos(12) + "VENCIMENTO(s):");
        }
        LinhaDoBloco(Brancos(13) + descricao + "  -  " + Direita("##,###,##0.00", unitario, 12));
      }
      ++formLine_;
    }
    for (; formLine_ <= 34; ++formLine_) Linha("");

    const std::string observacao = JuntaLinhas(note.FieldByName("OBSERVACAO_NOTA").AsString());
    const std::string valorTotal = Direita("#,###,##0.00", note.FieldByName("VALOR_TOTAL").AsFloat(), 12);
    if (!observacao.empty()) {
      Linha(" " + Copy(observacao, 1, 55));
      Linha(" " + PreencheDireita(Copy(observacao, 56, 55), 55) + " " + valorTotal);
    } else {
      Linha("");
      Linha("");
      Linha(Brancos(58) + valorTotal);
    }
    for (formLine_ += 6; formLine_ <= 43; ++formLine_) Linha("");

    impressas_.push_back({note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant(), note.FieldByName("NOTA_SAIDA").AsVariant()});
  }

  const std::string& Texto() const { return texto_; }

  // Marks the notes written so far as printed; called once the port has taken the sheets, so a
  // missing port device leaves every note as it was.
  void MarcaImpressas() const {
    for (const NotaImpressa& nota : impressas_) MarcaImpressa(nota);
  }

 private:
  void Linha(const std::string& line) { texto_ += Utf8ToCp1252(line) + "\r\n"; }

  // The head of every sheet; the postal code stands further right on continuation sheets.
  void Cabecalho(bool primeira) {
    const auto campo = [this](const char* name) { return note_->FieldByName(name).AsString(); };
    Linha(kEsc + "0");
    Linha(kEsc + "2");
    Linha(kEsc + "G");
    Linha(kCondensadoDesliga + Brancos(69) + layouts::PreencheEsquerda(numero_, 8));
    Linha(kEsc + "H");
    Linha("");
    Linha(Brancos(60) + PreencheDireita(campo("CODIGO_NATUREZA_OPERACAO"), 7));
    Linha(Brancos(60) + campo("DATA_EMISSAO"));
    Linha("");
    Linha("");
    Linha(Brancos(8) + PreencheDireita(campo("RAZAO_SOCIAL_CLIENTE"), 44) + Brancos(primeira ? 4 : 13) +
          campo("CEP_CLIENTE"));
    Linha(Brancos(8) + PreencheDireita(campo("ENDERECO_CLIENTE"), 35) + Brancos(13) +
          PreencheDireita(campo("BAIRRO_CLIENTE"), 17));
    Linha(Brancos(8) + PreencheDireita(campo("CIDADE_CLIENTE"), 27) + Brancos(21) + campo("UF_CLIENTE"));
    Linha(Brancos(8) + PreencheDireita(documento_, 23) + Brancos(24) +
          PreencheDireita(campo("INSCRICAO_ESTADUAL_CLIENTE"), 16));
    Linha("");
    Linha("");
  }

  // The note printed: 'I' with controla_formulario at 0; otherwise also series 'U' and its
  // number. The statement goes to the shared connection without a commit of its own.
  struct NotaImpressa {
    Variant sequencial;
    Variant nota;
  };
  static void MarcaImpressa(const NotaImpressa& note) {
    data::Query marca;
    if (ControlaFormularioZero()) {
      marca.SQL.SetText("UPDATE korva_mat.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial");
    } else {
      marca.SQL.SetText("UPDATE korva_mat.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U', NOTA_SAIDA = :nota "
                        "WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial");
      marca.ParamByName("nota").SetValue(note.nota);
    }
    marca.ParamByName("sequencial").SetValue(note.sequencial);
    marca.ExecSQL();
  }

  // A line of the item block; the twelfth closes the block with the carry-out line and opens the
  // next sheet, whose first row brings the carry-in line.
  void LinhaDoBloco(const std::string& line) {
    Linha(line);
    if (++blockLines_ < kBlockLines) return;
    carryPending_ = true;
    Linha(kCondensadoDesliga + Brancos(5) + "A TRANSPORTAR" + Brancos(40) + Direita("##,###,##0.00", carried_, 12));
    for (int i = 0; i < 7; ++i) Linha("");
    Cabecalho(false);
    formLine_ = 21;
    blockLines_ = 0;
  }

  std::string texto_;
  std::vector<NotaImpressa> impressas_;
  // The note being written and its block state.
  const data::DataSet* note_ = nullptr;
  std::string numero_;
  std::string documento_;
  int formLine_ = 0;
  int blockLines_ = 0;
  double carried_ = 0;
  bool carryPending_ = false;
  bool firstDueDate_ = true;
};

}  // namespace

void Impressao_Nota_Avulsa_Wesmora(void* /*owner*/, print::TRDprint* /*printer*/) {
  const std::string caminho = std::filesystem::absolute(kArquivo).string();
  print::WriteRawFile(caminho, "");
  Folhas folhas;
  try {
    data::Query notes;
    notes.SQL.SetText(kNotasSql);
    notes.Open();
    for (; !notes.Eof(); notes.Next()) folhas.Nota(notes);
  } catch (...) {
    // The sheets composed so far stay in the file; nothing goes to the printer.
    print::WriteRawFile(caminho, folhas.Texto());
    throw;
  }
  print::WriteRawFile(caminho, folhas.Texto());
  print::SendToPort("PRN", folhas.Texto());
  folhas.MarcaImpressas();
}

}  // namespace korva

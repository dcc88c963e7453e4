// Hestavo's outbound-invoice form. Unlike the one-job engine of the other
// outbound forms, every note is a job of its own (the user chooses printer or
// preview per note), its number is drawn right before its head is printed, and
// a note whose item area overflows stops the run.
#include "layouts/outbound_invoice/impressao_nota_saida_hestavo.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/engine/placement.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

constexpr const char* kMoney = "###,###,##0.00";
const layouts::FontSet kExpandido{Fonte::expandido};
const layouts::FontSet kComp12{Fonte::comp12};

constexpr int kLinhaAntesItens = 34;
constexpr int kLimiteLinhasItens = 20;
constexpr int kColunaTexto = 20;
constexpr int kColunasDuplicata[] = {59, 85, 113, 139};
constexpr int kLinhaResumo = 78;
constexpr int kLinhaClassificacao = 85;
// The pauta block: heading on line 79, rows on lines 80 to 85.
constexpr int kLinhaPauta = 79;
constexpr int kColunaPauta = 12;
constexpr int kLinhasColunaPauta = 6;
constexpr int kMaximoLinhasPauta = 12;
constexpr int kColunasClassificacao[] = {97, 113, 129, 145};

// A column the selection or item statement may lack reads as Null.
bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

std::string CodigoOperacao(const NoteContext& context) {
  const std::string codigo = Trim(context.note.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  return Copy(codigo, 1, 1) + "." + Copy(codigo, 2, 15);
}

std::string DocumentoCliente(const NoteContext& context) {
  const std::string tipo = context.note.FieldByName("TIPO_PESSOA").AsString();
  if (tipo == "E") return "00.000.000/0000-00";
  const std::string cgc = context.note.FieldByName("CGC_CLIENTE").AsString();
  if (tipo == "J")
    return Copy(cgc, 1, 2) + "." + Copy(cgc, 3, 3) + "." + Copy(cgc, 6, 3) + "/" + Copy(cgc, 9, 4) + "-" +
           Copy(cgc, 13, 2);
  return Copy(cgc, 1, 3) + "." + Copy(cgc, 4, 3) + "." + Copy(cgc, 7, 3) + "-" + Copy(cgc, 10, 2);
}

std::string InscricaoCliente(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "E") return "ISENTO";
  return context.note.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

std::string Pedido(const NoteContext& context) {
  const data::Field* numero = context.note.FindField("NUMERO_PEDIDO");
  return "Pedido No. - " + (numero == nullptr ? std::string() : numero->AsString());
}

const std::vector<Placement>& Cabecalho() {
  static const std::vector<Placement> placements = {
      {6, 108, kStandard, Value::Text("XX")},
      {4, 106, kExpandido, Value::NoteNumber()},
      {14, 12, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {14, 58, kStandard, Value::Derived(CodigoOperacao)},
      {18, 12, kStandard, Value::Field("NOME_CLIENTE")},
      {18, 110, kStandard, Value::Derived(DocumentoCliente)},
      {18, 149, kStandard, Value::Field("DATA_EMISSAO")},
      {21, 12, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {21, 86, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {21, 120, kStandard, Value::Field("CEP_CLIENTE")},
      {20, 149, kStandard, Value::Field("DATA_SAIDA")},
      {23, 12, kStandard, Value::Field("CIDADE_CLIENTE")},
      {23, 66, kStandard, Value::Field("FONE_CLIENTE")},
      {23, 97, kStandard, Value::Field("UF_CLIENTE")},
      {23, 104, kStandard, Value::Derived(InscricaoCliente)},
  };
  return placements;
}

// The first totals line; the freight box of the second is placed on its own
// (step of the freight rule).
const std::vector<Placement>& Totais() {
  static const std::vector<Placement> placements = {
      {61, 23, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {61, 52, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {61, 83, kStandard, Value::Text("0,00")},
      {61, 111, kStandard, Value::Text("0,00")},
      {61, 141, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {64, 52, kStandard, Value::Text("0,00")},
      {64, 83, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {64, 111, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {64, 141, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
  };
  return placements;
}

const std::vector<Placement>& Transporte() {
  static const std::vector<Placement> placements = {
      {68, 12, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {68, 99, kStandard, Value::Field("TIPO_FRETE")},
      {68, 104, kComp12, Value::Field("PLACA_VEICULO")},
      {68, 133, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {71, 12, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {71, 87, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {71, 127, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {71, 133, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {73, 28, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {73, 59, kStandard, Value::Field("MARCA")},
      {73, 120, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
      {73, 141, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
      {75, 23, kStandard, Value::Derived(Pedido)},
  };
  return placements;
}

// True when the note's SUFRAMA registration is valid on its emission date.
bool SuframaValida(const data::DataSet& note) {
  if (Nulo(note, "VALIDA_SUFRAMA") || note.FieldByName("VALIDA_SUFRAMA").AsFloat() == 0) return false;
  if (Nulo(note, "SUFRAMA")) return false;
  if (Nulo(note, "DATA_VALIDADE_SUFRAMA")) return false;
  return note.FieldByName("DATA_EMISSAO").AsDateTime() <= note.FieldByName("DATA_VALIDADE_SUFRAMA").AsDateTime();
}

// Where the item area stands: the line of the next placement and the item lines
// used so far.
struct AreaItens {
  int line = kLinhaAntesItens;
  int linhas = 0;
};

// One observation cut into three pieces of 133 characters, one a line; the rest
// is not printed.
void ImprimeObservacao(print::TRDprint& printer, const std::string& text, AreaItens& area) {
  const std::string texto = JuntaLinhas(text);
  for (int start = 1; start <= 267; start += 133) {
    const std::string piece = Copy(texto, start, 133);
    if (piece.empty()) continue;
    printer.Imp(area.line, kColunaTexto, piece);
    ++area.line;
    ++area.linhas;
  }
}

// A body observation, one line a carriage-return-ended piece; the last piece
// stays on the current line.
void ImprimeObservacaoCorpo(print::TRDprint& printer, const std::string& text, AreaItens& area) {
  std::string texto = RetiraAcentos(text);
  if (texto.find('\r') == std::string::npos) {
    printer.Imp(area.line, kColunaTexto, texto);
    return;
  }
  while (!texto.empty()) {
    texto = SubstituiTexto(texto, "\n", "");
    const std::size_t cr = texto.find('\r');
    if (cr == std::string::npos) {
      printer.Imp(area.line, kColunaTexto, texto);
      return;
    }
    printer.Imp(area.line, kColunaTexto, texto.substr(0, cr + 1));
    texto = texto.substr(cr + 1);
    ++area.line;
    ++area.linhas;
  }
}

void ImprimeDuplicatas(print::TRDprint& printer, TF_Nota_Faturada& form) {
  data::Query& fatura = form.Q_Fatura;
  fatura.Close();
  fatura.ParamByName("sequencial_nota_saida")
      .SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  fatura.Open();
  int slot = 0;
  for (fatura.First(); !fatura.Eof() && slot < 4; fatura.Next(), ++slot) {
    const int column = kColunasDuplicata[slot];
    printer.Imp(26, column, AlinhaDireita(fatura.FieldByName("NUMERO_TITULO").AsString(), 20));
    printer.Imp(28, column, AlinhaDireita(fatura.FieldByName("DATA_VENCIMENTO").AsString(), 20));
    printer.Imp(29, column, AlinhaDireita(FormatFloat(kMoney, fatura.FieldByName("VALOR").AsFloat()), 20));
  }
}

void ImprimeItem(print::TRDprint& printer, const data::DataSet& item, bool suframa, AreaItens& area) {
  const int line = area.line;
  if (!item.FieldByName("CODIGO_PRODUTO").IsNull()) {
    printer.Imp(line, 11,
                layouts::PreencheEsquerda(FormatFloat("#######", item.FieldByName("CODIGO_PRODUTO").AsFloat()), 7));
    printer.Imp(line, 20, Copy(item.FieldByName("DESCRICAO").AsString(), 1, 45));
    const double quantidade = item.FieldByName("QUANTIDADE").AsFloat();
    if (quantidade != 0) printer.Imp(line, 79, layouts::PreencheEsquerda(FormatFloat("00#.###", quantidade), 7));
    printer.Imp(line, 91, item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    printer.Imp(line, 99, Copy(item.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), 1, 3));
    printer.Imp(line, 109,
                layouts::PreencheEsquerda(FormatFloat("#####.00", item.FieldByName("PESO_LIQUIDO").AsFloat()), 7));
    printer.Imp(line, 124,
                layouts::PreencheEsquerda(FormatFloat(kMoney, item.FieldByName("VALOR_UNITARIO").AsFloat()), 10));
    printer.Imp(line, 145,
                layouts::PreencheEsquerda(FormatFloat(kMoney, item.FieldByName("TOTAL_ITEM").AsFloat()), 10));
    if (!suframa) printer.Imp(line, 157, FormatFloat("#0.0", item.FieldByName("ALIQUOTA_ICMS").AsFloat()));
    return;
  }
  if (Nulo(item, "OBSERVACAO_CORPO")) {
    const std::string descricao = item.FieldByName("DESCRICAO").AsString();
    if (descricao != ".") printer.Imp(line, 20, Copy(descricao, 1, 40));
    const double total = item.FieldByName("TOTAL_ITEM").AsFloat();
    if (total > 0) printer.Imp(line, 145, layouts::PreencheEsquerda(FormatFloat(kMoney, total), 10));
    return;
  }
  ImprimeObservacaoCorpo(printer, item.FieldByName("OBSERVACAO_CORPO").AsString(), area);
  const double desconto = Nulo(item, "DESCONTO_SUFRAMA") ? 0 : item.FieldByName("DESCONTO_SUFRAMA").AsFloat();
  if (desconto != 0) printer.Imp(area.line, 145, layouts::PreencheEsquerda(FormatFloat(kMoney, desconto), 10));
}

// The note's ICMS lines by operation code under their heading, one row a line
// below it.
void ImprimeResumoIcms(print::TRDprint& printer, const data::DataSet& note) {
  data::Query resumo("Data_Base");
  resumo.SQL.Add(
      "SELECT /*PRG#7869*/ T.CODIGO_NATUREZA_OPERACAO, "
      "SUM(T.BASE_CALCULO) BASE_CALCULO, ");
  resumo.SQL.Add(
      "       MAX(T.OBSERVACAO) OBSERVACAO, SUM(T.IMPOSTO_DEBITADO) "
      "IMPOSTO_DEBITADO, T.ALIQUOTA ");
  resumo.SQL.Add("  FROM korva_fis.TRIBUTACAO_SAIDA T ");
  resumo.SQL.Add(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida ");
  resumo.SQL.Add("   AND T.CODIGO_TIPO_IMPOSTO = 1 ");
  resumo.SQL.Add(" GROUP BY T.CODIGO_NATUREZA_OPERACAO, T.ALIQUOTA ");
  resumo.SQL.Add(" ORDER BY T.CODIGO_NATUREZA_OPERACAO, T.ALIQUOTA");
  resumo.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  resumo.Open();
  int line = kLinhaResumo;
  for (; !resumo.Eof(); resumo.Next()) {
    ++line;
    printer.Imp(kLinhaResumo, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    printer.Imp(line, 98, AlinhaDireita(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7));
    printer.Imp(line, 104,
                AlinhaDireita(FormatFloat("#,###,##0.00", resumo.FieldByName("BASE_CALCULO").AsFloat()), 12));
    printer.Imp(line, 117, AlinhaEsquerda(resumo.FieldByName("OBSERVACAO").AsString(), 22));
    printer.Imp(line, 135,
                AlinhaDireita(FormatFloat("#,###,##0.00", resumo.FieldByName("IMPOSTO_DEBITADO").AsFloat()), 12));
    printer.Imp(line, 152, FormatFloat("##0.00", resumo.FieldByName("ALIQUOTA").AsFloat()));
  }
}

// The products whose reference (pauta) price in the configured table exceeds
// their unit price: under their heading from line 80, six a column, the second
// column 24 to the right; at most twelve print.
void ImprimePauta(print::TRDprint& printer, data::Query& itens) {
  data::Query config("Data_Base");
  config.SQL.Add("SELECT /*PRG#7869*/ C.tabela_pauta  ");
  config.SQL.Add("  FROM korva.config_korva C");
  config.Open();
  const Variant tabela = config.IsEmpty() ? Variant::Null() : config.FieldByName("tabela_pauta").Value();
  data::Query pauta("Data_Base");
  pauta.SQL.Add("SELECT /*PRG#7869*/ IP.PRECO ");
  pauta.SQL.Add("  FROM korva_ven.ITEM_PRECO IP, korva_ven.PRODUTO P ");
  pauta.SQL.Add(" WHERE P.CODIGO_PRODUTO = :codigo_produto ");
  pauta.SQL.Add("   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO ");
  pauta.SQL.Add("   AND IP.SEQUENCIAL_TABELA_PRECO = :tabela_pauta");
  int linhas = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    if (itens.FieldByName("CODIGO_PRODUTO").IsNull()) continue;
    pauta.Close();
    pauta.ParamByName("codigo_produto").SetValue(itens.FieldByName("CODIGO_PRODUTO").Value());
    pauta.ParamByName("tabela_pauta").SetValue(tabela);
    pauta.Open();
    if (pauta.IsEmpty()) continue;
    const double preco = pauta.FieldByName("PRECO").AsFloat();
    if (preco <= itens.FieldByName("VALOR_UNITARIO").AsFloat()) continue;
    if (++linhas > kMaximoLinhasPauta) continue;
    if (linhas == 1) {
      printer.Imp(kLinhaPauta - 1, kColunaPauta, "Pauta Fiscal:");
      printer.Imp(kLinhaPauta, kColunaPauta, "Produto   Valor Pauta");
    }
    const int line = kLinhaPauta + 1 + (linhas - 1) % kLinhasColunaPauta;
    const int deslocamento = 24 * ((linhas - 1) / kLinhasColunaPauta);
    printer.Imp(line, kColunaPauta + deslocamento, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO").AsString(), 7));
    printer.Imp(line, kColunaPauta + 9 + deslocamento, AlinhaDireita(FormatFloat("#,###,##0.00", preco), 12));
  }
}

// The note's fiscal classifications, four a line on two lines; the ninth and
// later are left out.
void ImprimeClassificacoes(print::TRDprint& printer, const data::DataSet& note) {
  data::Query classificacao("Data_Base");
  classificacao.SQL.Add(
      " SELECT /*PRG#7869*/ DISTINCT CF.Codigo_Classificacao "
      "Codigo_Classificacao, ");
  classificacao.SQL.Add("        CF.CODIGO_NCM Classificacao_Fiscal ");
  classificacao.SQL.Add(
      "   FROM korva_fis.classificacao_fiscal CF, "
      "korva_ven.produto P, korva_ven.item_saida_produto I ");
  classificacao.SQL.Add("  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA ");
  classificacao.SQL.Add("    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ");
  classificacao.SQL.Add("    AND CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL ");
  classificacao.SQL.Add("  ORDER BY 1, 2");
  classificacao.ParamByName("SEQ_NOTA").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  classificacao.Open();
  int entry = 0;
  for (; !classificacao.Eof() && entry < 8; classificacao.Next(), ++entry)
    printer.Imp(kLinhaClassificacao + entry / 4, kColunasClassificacao[entry % 4],
                classificacao.FieldByName("Codigo_Classificacao").AsString() + "-" +
                    classificacao.FieldByName("Classificacao_Fiscal").AsString());
}

double Parametro(const data::Query& parametros, const char* coluna) {
  if (!parametros.Active() || parametros.IsEmpty() || Nulo(parametros, coluna)) return 0;
  return parametros.FieldByName(coluna).AsFloat();
}

// Places one note on the open job; false when its item area overflowed (the
// message was shown).
bool ImprimeNota(print::TRDprint& printer, TF_Nota_Faturada& form, const std::string& calculoFaturamento) {
  const data::DataSet& note = form.Q_Imprime_Nota;
  const bool jaImpressa = note.FieldByName("SITUACAO").AsString() == "I";
  const double numero = layouts::ObtemNumeroNota(form, false);
  const NoteContext context{note, nullptr, {layouts::NumeroNotaImpresso(numero, false), kExpandido}};
  layouts::PrintPlacements(printer, Cabecalho(), context, note);
  const bool suframa = SuframaValida(note);

  if (!jaImpressa) layouts::RenumeraTitulosNota(form);
  ImprimeDuplicatas(printer, form);

  layouts::PreparaItensNota(form, calculoFaturamento);
  data::Query& itens = form.Q_Item_Nota;
  AreaItens area;
  for (; !itens.Eof(); itens.Next()) {
    ++area.line;
    ++area.linhas;
    ImprimeItem(printer, itens, suframa, area);
  }
  // The freight lookup reads the freight type of the last item row.
  if (!itens.IsEmpty()) itens.Last();

  ++area.line;
  layouts::PreparaObservacoesNota(form);
  data::Query& observacao = form.Q_Observacao;
  for (observacao.First(); !observacao.Eof(); observacao.Next())
    ImprimeObservacao(printer, observacao.FieldByName("OBSERVACAO").AsString(), area);

  if (area.linhas > kLimiteLinhasItens) {
    MessageDlg("A nota possui mais itens que o permitido!", mtInformation, TMsgDlgButtons{mbOK});
    return false;
  }

  layouts::ReabreDadosNota(form);
  layouts::PrintPlacements(printer, Totais(), context, note);
  const bool freteOculto = Parametro(form.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 &&
                           (form.Q_Frete.IsEmpty() || form.Q_Frete.FieldByName("TIPO_FRETE").AsFloat() != 1);
  printer.Imp(64, 23, freteOculto ? "0,00" : FormatFloat(kMoney, note.FieldByName("FRETE").AsFloat()));

  const double volumes = note.FieldByName("QUANTIDADE_VOLUMES").AsFloat();
  if (volumes != 0) printer.Imp(73, 15, note.FieldByName("QUANTIDADE_VOLUMES").AsString());
  layouts::PrintPlacements(printer, Transporte(), context, note);

  if (suframa) {
    printer.Imp(79, 12, "CADASTRO SUFRAMA Nº " + note.FieldByName("SUFRAMA").AsString());
  } else if (!Trim(note.FieldByName("UF_CLIENTE").AsString()).empty()) {
    if (Parametro(form.Q_Parametros, "PERCENTUAL_BASE") == 0) ImprimeResumoIcms(printer, note);
    ImprimePauta(printer, form.Q_Item_Nota);
  }
  ImprimeClassificacoes(printer, note);
  return true;
}

TF_Nota_Faturada& Formulario(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  return **form;
}

}  // namespace

void Impressao_Nota_Saida_Hestavo(TF_Nota_Faturada** formVariable) {
  TF_Nota_Faturada& form = Formulario(formVariable);
  const std::string calculoFaturamento = ValorConfig("calculo_faturamento").AsString();
  print::TRDprint& printer = form.RDprint;
  printer.TamanhoQteLinhas = 100;
  printer.TamanhoQteColunas = 165;
  printer.TamanhoQteLPP = print::TamanhoLPP::Oito;
  printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  printer.UsaGerenciadorImpr = true;

  layouts::AbreSelecaoNotas(form);
  data::Query& selecao = form.Q_Imprime_Nota;
  while (!selecao.Eof()) {
    printer.Abrir();
    // A cancelled dialog drops the job; the form's cancel handler ends the run.
    if (!printer.Setup()) Abort();
    printer.OpcoesPreview.BotaoImprimir =
        printer.OpcoesPreview.Preview ? print::BotaoImprimir::Inativo : print::BotaoImprimir::Ativo;
    try {
      if (!ImprimeNota(printer, form, calculoFaturamento)) Abort();
      layouts::MarcaNotaImpressaCategoria(form, printer.OpcoesPreview.Preview);
    } catch (...) {
      // The note's job is not printed: its pages would go out without the note
      // being recorded.
      printer.Descartar();
      throw;
    }
    selecao.Next();
    printer.Fechar();
  }
  selecao.Close();
}

}  // namespace korva

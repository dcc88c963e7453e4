#include "layouts/outbound_invoice/impressao_nota_saida_lumarte.h"

#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/text_lines.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::PrintText;
using layouts::Value;
using namespace layouts::blocos;

const layouts::FontSet kComp17{print::Fonte::comp17};
constexpr int kPrimeiraLinhaItens = 28;
constexpr int kColunaRotulos = 121;
constexpr int kColunaValores = 147;

bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

double Numero(const data::DataSet& row, const char* name) { return Nulo(row, name) ? 0 : row.FieldByName(name).AsFloat(); }

std::string Dinheiro(double valor) { return FormatFloat(kMoney, valor); }
std::string Direita(double valor, const char* mascara, int largura) {
  return layouts::PreencheEsquerda(FormatFloat(mascara, valor), largura);
}

// A company's document 99.999.999/9999-99, anyone else's 999.999.999-99.
std::string Documento(const NoteContext& context) {
  const std::string tipo = context.note.FieldByName("TIPO_PESSOA").AsString();
  return layouts::DocumentoPessoa(tipo == "J" ? "J" : "F", context.note.FieldByName("CGC_CLIENTE").AsString());
}

std::string Inscricao(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_PESSOA").AsString() != "J") return "ISENTO";
  return context.note.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

// The item's NCM under the name its item statement gives it.
std::string Ncm(const NoteContext& context) {
  for (const char* coluna : {"CODIGO_NCM", "NCM", "NBM"})
    if (!Nulo(*context.item, coluna)) return layouts::PreencheEsquerda(context.item->FieldByName(coluna).AsString(), 8);
  return layouts::PreencheEsquerda("", 8);
}

std::string EspecieVolumes(const NoteContext& context) {
  const std::string especie = context.note.FieldByName("ESPECIE_VOLUMES").AsString();
  return Trim(especie).empty() ? "DIVERSOS" : especie;
}

const std::vector<Placement> kCabecalho = {
    {7, 148, kExpandido, Value::NoteNumber()},
    {14, 5, kComp17, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
    {14, 48, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
    {17, 5, kStandard, Value::Field("NOME_CLIENTE")},
    {17, 115, kStandard, Value::Derived(Documento)},
    {17, 150, kStandard, Value::Field("DATA_EMISSAO")},
    {19, 5, kStandard, Value::Field("ENDERECO_CLIENTE")},
    {19, 85, kStandard, Value::Field("BAIRRO_CLIENTE")},
    {19, 128, kStandard, Value::Field("CEP_CLIENTE")},
    {19, 150, kStandard, Value::Field("DATA_SAIDA")},
    {21, 5, kStandard, Value::Field("CIDADE_CLIENTE")},
    {21, 70, kStandard, Value::Field("FONE_CLIENTE")},
    {21, 98, kStandard, Value::Field("UF_CLIENTE")},
    {21, 120, kStandard, Value::Derived(Inscricao)},
};

// The item columns without and with the IPI columns.
const std::vector<LineColumn> kItens = {
    {5, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
    {15, kStandard, Value::Field("DESCRICAO").Cut(40)},
    {60, kStandard, Value::Derived(Ncm)},
    {77, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,###,###.000").Width(12)},
    {92, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {97, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
    {105, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
    {121, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
    {147, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
    {159, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("##0.00")},
};
const std::vector<LineColumn> kItensIpi = {
    {5, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
    {15, kStandard, Value::Field("DESCRICAO").Cut(40)},
    {60, kStandard, Value::Derived(Ncm)},
    {70, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,###,###.000").Width(12)},
    {86, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
    {92, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
    {95, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
    {103, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
    {127, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
    {142, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("##0.00")},
    {148, kStandard, Value::Field("ALIQUOTA_IPI").Mask("##0.00")},
    {154, kStandard, Value::Field("VALOR_IPI").Mask("##0.00").Width(8)},
};

const std::vector<Placement> kTransporte = {
    {50, 9, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
    {50, 94, kStandard, Value::Field("TIPO_FRETE")},
    {50, 103, kComp12, Value::Field("PLACA_VEICULO")},
    {50, 138, kStandard, Value::Field("CGC_TRANSPORTADORA")},
    {52, 9, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
    {52, 79, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
    {52, 124, kStandard, Value::Field("UF_TRANSPORTADORA")},
    {52, 138, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
    {54, 20, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
    {54, 34, kStandard, Value::Derived(EspecieVolumes)},
    {54, 130, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
};

const std::vector<layouts::TextPiece> kPecasCorpo = {{1, 150, 9}, {151, 150, 9}, {301, 150, 9}};
const std::vector<layouts::TextPiece> kPecasObservacao = {{1, 139, 9}, {140, 139, 9}, {279, 139, 9}};

class NotaLumarte {
 public:
  NotaLumarte(print::TRDprint& printer, TF_Nota_Faturada& form, const std::string& calculoFaturamento)
      : printer_(printer),
        form_(form),
        note_(form.Q_Imprime_Nota),
        calculo_(calculoFaturamento),
        context_{note_, nullptr, {FormatFloat("000000", form.numero_nota_inicial), kExpandido}} {}

  void Imprime() {
    const double tipoNota = layouts::Parametro(form_.Q_Parametros, "IMPRIME_TIPO_NOTA");
    if (tipoNota == 1 || tipoNota == 3) printer_.Imp(8, 105, "XX");
    layouts::PrintPlacements(printer_, kCabecalho, context_, note_);
    if (layouts::Parametro(form_.Q_Parametros, "UTILIZA_SELO_FISCAL") == 1)
      printer_.Imp(24, 9, "ESTA NF ACOMPANHA SELO FISCAL N. " + note_.FieldByName("SELO_FISCAL").AsString());
    ipi_ = layouts::Parametro(form_.Q_Parametros, "IMPRIME_IPI_NOTA") == 1;

    const int itens = ImprimeItens();
    ImprimeDesconto(itens);
    ImprimeObservacoes(itens);

    layouts::ReabreDadosNota(form_);
    data::Query& empresa = form_.Q_PesquisaEmpresa;
    empresa.Close();
    empresa.ParamByName("codigo_empresa").SetValue(note_.FieldByName("CODIGO_EMPRESA").Value());
    empresa.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    empresa.Open();
    frete_ = Numero(note_, "FRETE");
    ImprimeTotais();
    layouts::PrintPlacements(printer_, kTransporte, context_, note_);
    const double pesoNota = Numero(form_.Q_PesoNota, "PESO_LIQUIDO");
    printer_.Imp(54, 152, FormatFloat("###.000", pesoNota > 0 ? pesoNota : Numero(note_, "PESO_LIQUIDO")));

    line_ = 57;
    ImprimeBlocoFiscal();
    ImprimeBaseEmpresa6();
    if (RamoAtividadeEmpresa(Numero(note_, "CODIGO_EMPRESA")) == "SOAP") {
      printer_.Imp(++line_, 10, "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS");
      printer_.Imp(++line_, 10, "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278");
      printer_.Imp(++line_, 10, "DO RICMS.");
    }
    printer_.Imp(++line_, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    ++line_;
    printer_.Imp(line_, 10, "Pedido No. - " + note_.FieldByName("NUMERO_PEDIDO").AsString());
    printer_.Imp(line_, 33, " - " + note_.FieldByName("SEQUENCIAL_REGIAO_VENDA").AsString());
    printer_.Imp(line_, 38, " - " + note_.FieldByName("DATA_PEDIDO").AsString());

    if (Numero(note_, "CODIGO_EMPRESA") == 60)
      printer_.Imp(69, 115, "Pedido No. - " + note_.FieldByName("NUMERO_PEDIDO").AsString());
    PrintText(printer_, 68, 107, context_.number.text, kExpandido);
  }

 private:
  // The items one a line from line 28; returns how many.
  int ImprimeItens() {
    data::Query& itens = form_.Q_Item_Nota;
    itens.Close();
    if (calculo_ == "METODO_C" || calculo_ == "METODO_F") itens.SQL.SetText(form_.Q_Item_Nota_MetodoC.SQL.Text());
    itens.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    printer_.Imp(26, 65, "NCM");
    line_ = kPrimeiraLinhaItens;
    int quantidade = 0;
    for (itens.First(); !itens.Eof(); itens.Next(), ++line_, ++quantidade)
      layouts::PrintLine(printer_, line_, ipi_ ? kItensIpi : kItens, NoteContext{note_, &itens, context_.number}, itens);
    // The freight lookup reads the freight type of the last item row.
    if (!itens.IsEmpty()) itens.Last();
    return quantidade;
  }

  // The promotional discount under the items: subtotal, discount, rule and total.
  void ImprimeDesconto(int itens) {
    const double percentual = Numero(note_, "DESCONTO_PROMOCIONAL");
    if (percentual <= 0) return;
    if (itens < 10)
      line_ = 35;
    else if (itens == 11 || itens == 12)
      line_ = 36;
    else if (itens > 12)
      line_ = 37;
    const data::Query& item = form_.Q_Item_Nota;
    const double subtotal =
        item.FindField("TOTAL_PRODUTOS") != nullptr ? Numero(item, "TOTAL_PRODUTOS") : Numero(note_, "TOTAL_PRODUTOS");
    const auto linha = [&](const std::string& rotulo, const std::string& valor) {
      printer_.Imp(line_, kColunaRotulos, rotulo);
      printer_.Imp(line_, kColunaValores, valor);
      ++line_;
    };
    linha("SUBTOTAL.........: ", form_.RetRec(Dinheiro(subtotal), 10));
    linha("DESCONTO (" + FormatFloat("##0.00", percentual) + "%) :", form_.RetRec(Dinheiro(subtotal * percentual / 100), 10));
    printer_.Imp(line_++, kColunaValores, "................. ");
    linha("VALOR TOTAL......: ", form_.RetRec(Dinheiro(Numero(note_, "VALOR_TOTAL")), 10));
  }

  // The body remark in pieces of 150, then the ICMS-group remarks in pieces of 139.
  void ImprimeObservacoes(int itens) {
    if (itens != 10) line_ = itens > 12 ? 41 : 39;
    layouts::PreparaObservacoesNota(form_);
    if (!Nulo(note_, "OBSERVACOES_CORPO"))
      layouts::ImprimeTextoEmPartes(printer_, note_.FieldByName("OBSERVACOES_CORPO").AsString(), line_, kPecasCorpo);
    data::Query& observacao = form_.Q_Observacao;
    for (observacao.First(); !observacao.Eof(); observacao.Next())
      layouts::ImprimeTextoEmPartes(printer_, observacao.FieldByName("OBSERVACAO").AsString(), line_, kPecasObservacao);
  }

  void ImprimeTotais() {
    if (!Nulo(note_, "OBSERVACOES")) printer_.Imp(43, 45, note_.FieldByName("OBSERVACOES").AsString());
    const bool substituicao = Numero(note_, "BASE_ICMS_SUBSTITUICAO") > 0 &&
                              RamoAtividadeEmpresa(Numero(note_, "CODIGO_EMPRESA")) != "SOAP";
    const bool destaca = layouts::Parametro(form_.Q_Parametros, "DESTACA_ICMS") == 1;
    const int colunaIpi = ipi_ ? 116 : 120;
    printer_.Imp(45, 26, substituicao ? std::string("0,00") : Dinheiro(Numero(note_, "BASE_ICMS")));
    printer_.Imp(45, 60, !substituicao && destaca ? Dinheiro(Numero(note_, "IMPOSTO_ICMS")) : std::string("0,00"));
    printer_.Imp(45, 85, Dinheiro(Numero(note_, "BASE_ICMS_SUBSTITUICAO")));
    printer_.Imp(45, colunaIpi, Dinheiro(Numero(note_, "IMPOSTO_ICMS_SUBSTITUICAO")));
    printer_.Imp(45, 148, Dinheiro(Numero(note_, "TOTAL_PRODUTOS")));
    printer_.Imp(47, 26, Numero(note_, "CATEGORIA_SEROSA") == 1 ? Dinheiro(frete_) : std::string("0,00"));
    printer_.Imp(47, 60, "0,00");
    printer_.Imp(47, 85, Dinheiro(Numero(note_, "DESPESAS_ACESSORIAS")));
    printer_.Imp(47, colunaIpi, Dinheiro(Numero(note_, "VALOR_TOTAL_IPI")));
    printer_.Imp(47, 148, Dinheiro(Numero(note_, "VALOR_TOTAL")));
  }

  // From line 57: the freight service of a company that takes a part of the freight as ICMS base,
  // or else the note's ICMS lines (less the freight's share where the freight is on the note).
  void ImprimeBlocoFiscal() {
    const double percentualBase = layouts::Parametro(form_.Q_Parametros, "PERCENTUAL_BASE");
    const double imprimeFrete = layouts::Parametro(form_.Q_Parametros, "IMPRIME_FRETE_NOTA");
    const double aliquotaFrete = Numero(form_.Q_Frete, "ALIQUOTA_ICMS");
    if (percentualBase != 0) {
      if (percentualBase <= 0 || imprimeFrete != 1) return;
      printer_.Imp(line_, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
      printer_.Imp(++line_, 10, "VALOR DA PRESTACAO R$        " + Direita(frete_, "#,###,##0.00", 12));
      const data::Query& empresa = form_.Q_PesquisaEmpresa;
      if (empresa.FieldByName("UF_EMPRESA").AsString() != empresa.FieldByName("UF_NOTA").AsString()) {
        const double base = percentualBase * frete_ / 100;
        printer_.Imp(++line_, 10, "BASE DE CALCULO    R$        " + Direita(base, "#,###,##0.00", 12));
        printer_.Imp(++line_, 10,
                     "ICMS A SER RETIDO  R$        " + Direita(base * aliquotaFrete / 100, "#,###,##0.00", 12));
      }
      const data::Query& grade = form_.Q_Nota_Fiscal;
      const bool fob = grade.Active() && !grade.IsEmpty() && grade.FieldByName("TIPO_FRETE").AsString() == "F";
      printer_.Imp(++line_, 10, fob ? std::string(" ") : layouts::ConfiguracaoLayout("freight_icms_responsible_text"));
      return;
    }
    printer_.Imp(line_, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    const double serosa = Numero(note_, "CATEGORIA_SEROSA");
    const bool freteNaNota = imprimeFrete == 1 || serosa == 1;
    const bool descontaFrete =
        freteNaNota && !(layouts::Parametro(form_.Q_Parametros, "CALCULA_ICMS_SOBRE_FRETE") == 0 && serosa == 1);
    const double icmsFrete = frete_ * aliquotaFrete / 100;
    data::Query& resumo = form_.Q_Resumo;
    resumo.Close();
    resumo.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    resumo.Open();
    for (resumo.First(); !resumo.Eof(); resumo.Next()) {
      ++line_;
      const double base = Numero(resumo, "BASE_CALCULO") - (descontaFrete ? frete_ : 0);
      const double imposto = Numero(resumo, "IMPOSTO_DEBITADO") - (descontaFrete ? icmsFrete : 0);
      printer_.Imp(line_, 10, AlinhaDireita(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7));
      printer_.Imp(line_, 19, Direita(base, "#,###,##0.00", 12));
      printer_.Imp(line_, 32, AlinhaEsquerda(resumo.FieldByName("OBSERVACAO").AsString(), 22));
      printer_.Imp(line_, 57, Direita(imposto, "#,###,##0.00", 12));
      printer_.Imp(line_, 74, FormatFloat("##0.00", Numero(resumo, "ALIQUOTA")));
    }
    if (!descontaFrete) return;
    ++line_;
    printer_.Imp(line_, 10, "Base Cálculo FRETE:");
    printer_.Imp(line_, 30, Direita(frete_, "##,##0.00", 9));
    printer_.Imp(line_, 42, "Valor ICMS Frete:");
    printer_.Imp(line_, 58, Direita(icmsFrete, "##,##0.00", 9));
    printer_.Imp(line_, 67, " Aliq:");
    printer_.Imp(line_, 74, FormatFloat("##0.00", aliquotaFrete));
  }

  // Company 6 names the ICMS base of its notes that carry ICMS.
  void ImprimeBaseEmpresa6() {
    if (Numero(note_, "CODIGO_EMPRESA") != 6) return;
    data::Query soma("Data_Base");
    soma.SQL.Add("SELECT SUM(base_calculo) base_calculo, SUM(imposto_debitado) imposto_debitado");
    soma.SQL.Add("  FROM korva_fis.tributacao_saida");
    soma.SQL.Add(" WHERE sequencial_nota_saida = :sequencial_nota_saida AND codigo_tipo_imposto = 1");
    soma.SQL.Add("HAVING SUM(imposto_debitado) > 0");
    soma.ParamByName("sequencial_nota_saida").SetValue(note_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    soma.Open();
    if (soma.IsEmpty()) return;
    printer_.Imp(++line_, 10, "BASE ICMS(R$ " + FormatFloat("##,###,##0.00", Numero(soma, "base_calculo")) + ")");
  }

  print::TRDprint& printer_;
  TF_Nota_Faturada& form_;
  const data::DataSet& note_;
  std::string calculo_;
  NoteContext context_;
  bool ipi_ = false;
  double frete_ = 0;
  int line_ = 0;
};

}  // namespace

void Impressao_Nota_Saida_Lumarte(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  const Variant calculo = ValorConfig("calculo_faturamento");
  const std::string calculoFaturamento = VarIsNull(calculo) ? std::string() : calculo.AsString();
  if (!form.PrintDialog1->Execute()) return;
  // The form's component keeps its own page: 72 lines of 170 columns at 6 lines per inch.
  print::TRDprint& printer = form.RDprint;
  printer.Abrir();
  try {
    layouts::AbreSelecaoNotas(form);
    data::Query& selecao = form.Q_Imprime_Nota;
    while (!selecao.Eof()) {
      layouts::ObtemNumeroNota(form, false);
      NotaLumarte(printer, form, calculoFaturamento).Imprime();
      layouts::GravaNotaCategoria(form);
      selecao.Next();
      if (!selecao.Eof()) printer.Novapagina();
    }
    selecao.Close();
  } catch (...) {
    // The pages placed so far go out with the notes recorded before the failure; a job left open
    // would take in the next run's pages.
    printer.Fechar();
    throw;
  }
  printer.Fechar();
}

}  // namespace korva

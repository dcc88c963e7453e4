// The collection instructions screen in return mode: the goods-return wizard's titles and preset
// instruction, the instruction the species presets, the complement proposed from the returned
// items, each recorded instruction tied to the return, and the integral return's check on
// closing.
#include "finance/collection_instructions/f_instrucao_titulo.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

#include <cmath>

namespace korva {

namespace {

constexpr int kDevolucao = 0;
constexpr int kRefaturamento = 1;
constexpr int kBonificacao = 3;
constexpr int kClassificacao = 6;
constexpr int kAbatimentoOutraVenda = 8;
constexpr int kIntegral = 1;

double Numero(const data::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

}  // namespace

void TF_Instrucao_Titulo::AbreDevolucao(const DevolucaoInstrucao& dados) {
  Devolucao = dados;
  devolucao = true;
  Q_Titulo.Close();
  Q_Titulo.SQL.SetText(dados.sql_titulos);
  AbreTitulos(Q_Titulo);
  if (!dados.codigo_instrucao.IsNullOrEmpty()) {
    Edit_Instrucao->SetText(dados.codigo_instrucao.AsString());
    Lb_Instrucao->Caption = dados.descricao_instrucao;
  }
  ComboBox1->Enabled = false;
  ComboBox2->Enabled = false;
  B_Pesquisa->Enabled = false;
  if (dados.trava_selecao) {
    CheckBox1->Enabled = false;
    DBLookupComboBox1->Enabled = false;
    b_seleciona->Enabled = false;
  }
}

double TF_Instrucao_Titulo::Truncar(double valor) {
  const double inteiro = std::trunc(valor);
  const double fracao = valor - inteiro;
  const double a = fracao * 100 + 0.0001;
  const double centavos = std::trunc(a);
  const double terceira = std::trunc((a - centavos) * 10);
  return inteiro + centavos / 100 + (terceira >= 5 ? 0.01 : 0.0);
}

std::string TF_Instrucao_Titulo::ComplementoDevolucao() const {
  const DevolucaoInstrucao& d = Devolucao;
  if (d.composicao == "O") return FloatToStr(Truncar(d.DESCONTO_SOBREPRECO));
  if (d.distribuicao != 1) {
    if (d.extensao == kIntegral || d.tipo == kBonificacao || d.tipo == kClassificacao) {
      const double v = d.TOTAL_DESCONTO_2 + d.TOTAL_VALOR_ICMS_ST;
      const double aberto = Numero(Q_Titulo.FieldByName("VALOR_ABERTO"));
      return FloatToStr(aberto >= v ? v : aberto);
    }
    return FloatToStr(d.TOTAL_GERAL);
  }
  const double abatimento = Numero(Q_Titulo.FieldByName("ABATIMENTO"));
  const double valor = Numero(Q_Titulo.FieldByName("Valor"));
  const double v = abatimento + d.TOTAL_DESCONTO;
  return FloatToStr(valor < v ? valor - abatimento : d.TOTAL_DESCONTO);
}

void TF_Instrucao_Titulo::PresetInstrucaoDevolucao() {
  const Variant eletronica = BuscaValor("korva_fin.especie_cobranca", "NVL(COBRANCA_ELETRONICA, 0)",
                                        "ID_ESPECIE_COBRANCA", "", Variant(StrToFloat(Trim(Edit_Especie->Text()))));
  if (eletronica.IsNull() || !Q_Parametros_Financeiro.Active() || Q_Parametros_Financeiro.IsEmpty()) return;
  const bool envio = eletronica.AsDouble() == 1;
  const DevolucaoInstrucao& d = Devolucao;
  const char* parametro = nullptr;
  const bool devolucaoOuRefaturamento = d.tipo == kDevolucao || d.tipo == kRefaturamento;
  if (d.tipo == kClassificacao || (d.tipo == kDevolucao && d.quebra_peso))
    parametro = envio ? "CLASSIFICACAO_COM_ENVIO" : "CLASSIFICACAO_SEM_ENVIO";
  else if (devolucaoOuRefaturamento && d.extensao != kIntegral)
    parametro = envio ? "CODIGO_INSTRUCAO_PARCIAL" : "INSTRUCAO_PARCIAL_DEPOSITO";
  else if (devolucaoOuRefaturamento)
    parametro = envio ? "CODIGO_INSTRUCAO_INTEGRAL" : "INSTRUCAO_INTEGRAL_DEPOSITO";
  if (d.tipo == kAbatimentoOutraVenda)
    parametro = envio ? "DEVOLUCAO_OUTRA_VENDA_C_ENVIO" : "DEVOLUCAO_OUTRA_VENDA_S_ENVIO";
  if (parametro == nullptr) return;
  const data::Field& codigo = Q_Parametros_Financeiro.FieldByName(parametro);
  Edit_Instrucao->SetText(codigo.IsNull() ? "" : codigo.AsString());
  const Variant descricao =
      codigo.IsNull() ? Variant::Null()
                      : BuscaValor("korva_fin.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO", "", codigo.AsVariant());
  Lb_Instrucao->Caption = descricao.IsNull() ? "" : descricao.AsString();
}

void TF_Instrucao_Titulo::RelacionaDevolucao(double sequencialInstrucao, double titulo) {
  data::Query relaciona("Data_Base");
  relaciona.SQL.SetText(
      "begin korva_ven.pkg_devolucao_pedido.relaciona_instrucao(:id_devolucao_pedido, :sequencial_instrucao_receber); "
      "end;");
  relaciona.ParamByName("id_devolucao_pedido").SetAsFloat(Devolucao.id_devolucao_pedido);
  relaciona.ParamByName("sequencial_instrucao_receber").SetAsFloat(sequencialInstrucao);
  relaciona.ExecSQL();
  InsereClausulaIn(5, Variant(titulo));
}

void TF_Instrucao_Titulo::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
  if (devolucao) FechaDevolucao(Action);
}

void TF_Instrucao_Titulo::FechaDevolucao(TCloseAction& Action) {
  const DevolucaoInstrucao& d = Devolucao;
  if (d.distribuicao != 0 || (d.tipo != kDevolucao && d.tipo != kRefaturamento) || d.extensao != kIntegral ||
      d.composicao == "O")
    return;
  Q_VerificaInstrucao.Close();
  Q_VerificaInstrucao.ParamByName("CODIGO_INSTRUCAO").SetValue(d.codigo_instrucao_integral);
  Q_VerificaInstrucao.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(d.sequencial_pedido);
  Q_VerificaInstrucao.Open();
  const double soma = Numero(Q_VerificaInstrucao.FieldByName("VALOR"));
  Q_VerificaInstrucao.Close();
  if (std::fabs(soma - d.TOTAL_DESCONTO) < 0.005) return;
  const std::string pergunta = "Valor da Instrução (R$ " + FormatFloat("###,###,##0.00", soma) +
                               ") não confere com o Valor Total da Devolução (R$ " +
                               FormatFloat("###,###,##0.00", d.TOTAL_DESCONTO) + "). Deseja Continuar!";
  if (MessageDlg(pergunta, mtInformation, TMsgDlgButtons{mbYes, mbNo}) == mrYes) return;
  // Every instruction tied to this return goes, those of earlier showings included, with its tie
  // to the return, so that they can be entered again and none is applied later with the return.
  data::Query exclui("Data_Base");
  exclui.SQL.SetText(
      "BEGIN\n"
      "  DELETE /*PRG#4062*/ FROM korva_fin.instrucao_titulo\n"
      "   WHERE SEQUENCIAL_INSTRUCAO_RECEBER IN (SELECT SEQUENCIAL_INSTRUCAO_RECEBER\n"
      "                                            FROM korva_ven.devolucao_pedido_instrucao\n"
      "                                           WHERE ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO);\n"
      "  DELETE FROM korva_ven.devolucao_pedido_instrucao WHERE ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO;\n"
      "END;");
  exclui.ParamByName("ID_DEVOLUCAO_PEDIDO").SetAsFloat(d.id_devolucao_pedido);
  exclui.ExecSQL();
  LimpaClausulaIn(5);
  Q_Titulo.Close();
  AbreTitulos(Q_Titulo);
  Action = caNone;
}

}  // namespace korva

#include "purchasing/inbound/validacoes_imposto_entrada.h"

#include "frame/inbound_difal.h"
#include "frame/korva_queries.h"
#include "platform/base/format.h"
#include "platform/data/dataset.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/dialogs.h"

namespace korva::purchasing {

namespace {

constexpr TColor kAmareloLiberado = 0xAEFFFF;  // red 255, green 255, blue 174
constexpr TColor kCinzaTexto = 0x808080;

constexpr const char* kSqlTipoCreditoCFOP = R"(SELECT T.CODIGO_CREDITO "Código", T.DESCRICAO "Descrição"
  FROM korva_fis.TIPO_CREDITO_PIS_COFINS T, korva_fis.TIPO_CREDITO_CFOP C
 WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP
   AND T.CODIGO_CREDITO = :CODIGO
 ORDER BY T.CODIGO_CREDITO)";

constexpr const char* kSqlBaseCreditoCFOP = R"(SELECT B.CODIGO_CREDITO "Código", B.DESCRICAO "Descrição"
  FROM korva_fis.BASE_CREDITO_PIS_COFINS B, korva_fis.BASE_CREDITO_CFOP C
 WHERE C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP
   AND B.CODIGO_CREDITO = :CODIGO
 ORDER BY B.CODIGO_CREDITO)";

constexpr const char* kSqlPessoaFisica = R"(SELECT E.TIPO_ENTIDADE, NVL(S.PERMITE_PESSOA_FISICA, 0) PERMITE_PESSOA_FISICA
  FROM korva_mat.FORNECEDOR F, korva_ven.ENTIDADE E, korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS S
 WHERE E.ID_ENTIDADE = F.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND S.CODIGO_SITUACAO_PIS_COFINS = :CST
   AND S.OPERACAO = 'E')";

constexpr const char* kSqlSituacaoIcms = R"(SELECT CODIGO_TIPO_TRIBUTACAO, NVL(DIFERIMENTO, 0) DIFERIMENTO
  FROM korva_fis.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST)";

// The entry situation first: the same code may exist for outbound operations too.
constexpr const char* kSqlSituacaoIpi = R"(SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) ZERO
  FROM korva_fis.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CST
 ORDER BY DECODE(OPERACAO, 'E', 0, 1))";
constexpr const char* kSqlSituacaoPisCofins = R"(SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) ZERO
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CST
 ORDER BY DECODE(OPERACAO, 'E', 0, 1))";

bool Falha(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  return false;
}

double Valor(const TDBEdit* edit) {
  const data::Field* campo = edit != nullptr ? edit->Field() : nullptr;
  return campo != nullptr ? campo->AsFloat() : 0;
}

bool Editando(const TDBEdit* edit) {
  const data::Field* campo = edit != nullptr ? edit->Field() : nullptr;
  if (campo == nullptr) return false;
  const data::DataSetState estado = campo->GetDataSet().State();
  return estado == data::dsEdit || estado == data::dsInsert;
}

void Zera(TDBEdit* edit) {
  if (Editando(edit)) edit->Field()->SetAsFloat(0);
}

// Locked: disabled in the menu colour and zeroed; unlocked: enabled in the window colour.
void Trava(TDBEdit* edit, bool travado) {
  if (edit == nullptr) return;
  edit->Enabled = !travado;
  edit->Color = travado ? clMenu : clWindow;
  if (travado) Zera(edit);
}

// The released value field: writable and light yellow, or read-only on the button face.
void AparenciaLiberado(TDBEdit* valor, bool editavel) {
  if (valor == nullptr) return;
  valor->ReadOnly = !editavel;
  valor->Color = editavel ? kAmareloLiberado : clBtnFace;
  valor->Font.Color = editavel ? clBlack : kCinzaTexto;
}

void HabilitaCaixa(TDBCheckBox* caixa, bool habilitada) {
  caixa->Enabled = habilitada;
  if (!habilitada && caixa->Checked()) caixa->SetChecked(false);
}

bool ValidaCreditoCFOP(const char* sql, const char* rotulo, TDBEdit* descricao, double cfop, const Variant& codigo) {
  const auto credito = ConsultaSQL(sql, {{"CFOP", Variant(cfop)}, {"CODIGO", codigo}});
  data::Field* campo = descricao != nullptr ? descricao->Field() : nullptr;
  const bool escreve = campo != nullptr && Editando(descricao);
  if (!codigo.IsNullOrEmpty() && !credito->IsEmpty()) {
    if (escreve) campo->SetValue(credito->Fields(1).Value());
    return true;
  }
  if (escreve) campo->Clear();
  return Falha(std::string(rotulo) + " não permitido para o CFOP " + FloatToStr(cfop) + "! ");
}

}  // namespace

bool ValidaCFOPEntrada(double cfop) {
  const auto natureza =
      ConsultaSQL("SELECT OPERACAO FROM korva_mat.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
                  {{"CFOP", Variant(cfop)}});
  if (natureza->IsEmpty()) return Falha("É necessário informar um CFOP válido! Por favor verifique!");
  if (natureza->Fields(0).AsString() != "E") return Falha("O CFOP informado não é de Entrada! Por favor, verifique! ");
  return true;
}

bool ValidaTipoCreditoCFOP(TDBEdit* descricao, double cfop, const Variant& codigoTipoCredito) {
  return ValidaCreditoCFOP(kSqlTipoCreditoCFOP, "Tipo de Crédito", descricao, cfop, codigoTipoCredito);
}

bool ValidaBaseCreditoCFOP(TDBEdit* descricao, double cfop, const Variant& codigoBaseCredito) {
  return ValidaCreditoCFOP(kSqlBaseCreditoCFOP, "Base de Crédito", descricao, cfop, codigoBaseCredito);
}

bool ValidaCSTPisCofinsPessoaFisica(const std::string& cst, double codigoFornecedor) {
  const auto linha = ConsultaSQL(kSqlPessoaFisica, {{"FORNECEDOR", Variant(codigoFornecedor)}, {"CST", Variant(cst)}});
  if (linha->IsEmpty() || linha->FieldByName("TIPO_ENTIDADE").AsString() != "F" ||
      linha->FieldByName("PERMITE_PESSOA_FISICA").AsInteger() != 0)
    return true;
  MessageBox("Situação Tributária " + cst + " de Pis/Cofins não permitida para pessoa física!\r\nVerifique o parâmetro "
             "\"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins.",
             "..:: Atenção ::..", MB_OK + MB_ICONWARNING);
  return false;
}

bool ValidaCSTICMSEntrada(const std::string& cst, bool mensagens, TDBEdit* aliquota, int transferencia, TDBEdit* valor,
                          TDBCheckBox* liberado, const std::string& categoria, int regimeEspecial) {
  double numeroCategoria = 0;
  if (!TryStrToFloat(categoria, numeroCategoria)) numeroCategoria = 0;
  const Variant ressarcimento = ValorSQL(
      "SELECT NVL(RESSARCIMENTO_ST, 0) FROM korva_mat.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :1",
      {{"1", Variant(numeroCategoria)}});
  const auto situacao = ConsultaSQL(kSqlSituacaoIcms, {{"CST", Variant(cst)}});
  if (situacao->IsEmpty())
    return Falha("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
  const int tipo = situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger();
  const bool especial = transferencia == 1 || regimeEspecial == 1;
  const bool cst090 = cst == "090" || cst == "90";

  // Warnings only: the check goes on.
  if ((ressarcimento.IsNullOrEmpty() || ressarcimento.AsInteger() == 0) && mensagens && tipo == 1) {
    if (!(Valor(aliquota) > 0))
      MessageDlg("A alíquota de ICMS deve ser maior que zero. Por favor verifique!", mtError, {mbOK});
    else if (!(Valor(valor) > 0) && situacao->FieldByName("DIFERIMENTO").AsInteger() == 0)
      MessageDlg("O valor de ICMS deve ser maior que zero. Por favor verifique!", mtError, {mbOK});
  }

  const bool trava = tipo != 1 && ((!mensagens && !especial) || (especial && !cst090));
  Trava(aliquota, trava);
  if (trava) Zera(valor);

  if (liberado != nullptr) {
    const bool habilita = tipo == 1 || (especial && cst090);
    HabilitaCaixa(liberado, habilita);
    AparenciaLiberado(valor, habilita && liberado->Checked());
  }
  return true;
}

bool ValidaCSTIPIEntrada(const std::string& cst, bool mensagens, TDBEdit* aliquota, TDBEdit* valor,
                         TDBCheckBox* liberado) {
  const auto situacao = ConsultaSQL(kSqlSituacaoIpi, {{"CST", Variant(cst)}});
  if (situacao->IsEmpty()) return Falha("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
  if (situacao->FieldByName("OPERACAO").AsString() != "E")
    return Falha("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
  const int tipo = situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger();
  const int zero = situacao->FieldByName("ZERO").AsInteger();
  if (tipo == 1 && zero == 0 && mensagens) {
    if (!(Valor(aliquota) > 0)) return Falha("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
    if (!(Valor(valor) > 0)) return Falha("O valor de IPI deve ser maior que zero. Por favor verifique!");
  }
  const bool destrava = (tipo == 1 && zero != 1) || mensagens;
  Trava(aliquota, !destrava);
  if (!destrava) Zera(valor);
  if (liberado != nullptr) {
    HabilitaCaixa(liberado, tipo == 1);
    AparenciaLiberado(valor, tipo == 1 && liberado->Checked());
  }
  return true;
}

bool ValidaCSTPisCofinsEntrada(const std::string& cst, bool mensagens, TDBEdit* aliquotaPis, TDBEdit* valorPis,
                               TDBEdit* aliquotaCofins, TDBEdit* valorCofins, TDBCheckBox* liberadoPis,
                               TDBCheckBox* liberadoCofins) {
  const auto situacao = ConsultaSQL(kSqlSituacaoPisCofins, {{"CST", Variant(cst)}});
  if (situacao->IsEmpty())
    return Falha("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
  const int tipo = situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger();
  const int zero = situacao->FieldByName("ZERO").AsInteger();
  bool resultado = false;
  if (situacao->FieldByName("OPERACAO").AsString() != "E") {
    Falha("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!");
  } else if (tipo == 1 && zero == 0 && mensagens && (!(Valor(aliquotaPis) > 0) || !(Valor(aliquotaCofins) > 0))) {
    Falha("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
  } else if (tipo == 1 && zero == 0 && mensagens && (!(Valor(valorPis) > 0) || !(Valor(valorCofins) > 0))) {
    Falha("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
  } else if (tipo == 2 || zero == 1) {
    for (TDBEdit* campo : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) Trava(campo, true);
    resultado = true;
  } else if (tipo == 1 || tipo == 3) {
    for (TDBEdit* campo : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) Trava(campo, false);
    resultado = true;
  }
  const bool habilita = tipo == 1 || tipo == 3;
  for (auto [caixa, valor] : {std::pair{liberadoPis, valorPis}, std::pair{liberadoCofins, valorCofins}}) {
    if (caixa == nullptr) continue;
    HabilitaCaixa(caixa, habilita);
    AparenciaLiberado(valor, caixa->Checked());
  }
  return resultado;
}

bool AjustaCampoLiberado(TDBEdit* valor, TDBCheckBox* liberado) {
  if (liberado != nullptr) AparenciaLiberado(valor, liberado->Checked());
  return true;
}

bool AjustaCampoLiberadoBaseAliquota(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado) {
  if (liberado == nullptr) return true;
  const bool calculavel = Valor(base) > 0 && Valor(aliquota) > 0;
  HabilitaCaixa(liberado, calculavel);
  AparenciaLiberado(valor, calculavel && liberado->Checked());
  return true;
}

void CalculaValorDesonerado(double valor, double aliquota, double reducao, double& devido, double& desonerado) {
  const auto round2 = [](double x) { return static_cast<double>(Round(x * 100)) / 100; };
  const double devidoExato = (valor - valor * reducao / 100) * aliquota / 100;
  devido = round2(devidoExato);
  desonerado = round2(valor * aliquota / 100 - devidoExato);
}

std::string BuscaFormaCalculoDifal(const std::string& cst, const std::string& ufOrigem, const std::string& ufDestino,
                                   double codigoFornecedor, double codigoMaterial, double categoria,
                                   double naturezaEstabelecimento, double enquadramento, double classificacaoFiscal,
                                   double cfop, double dataEntrada) {
  ChaveRegraDifalEntrada chave;
  chave.cst = cst;
  chave.ufOrigem = ufOrigem;
  chave.ufDestino = ufDestino;
  chave.codigoFornecedor = codigoFornecedor;
  chave.codigoMaterial = codigoMaterial;
  chave.sequencialCategoriaEntrada = categoria;
  chave.naturezaEstabelecimento = naturezaEstabelecimento;
  chave.enquadramento = enquadramento;
  chave.idClassificacaoFiscal = classificacaoFiscal;
  chave.codigoNaturezaOperacao = cfop;
  chave.dataEntrada = dataEntrada;
  return BuscaRegraImpostoEntradaAuto(chave);
}

void CalculaDifAliquota(const std::string& forma, double& valorDifal, double& baseDifal, double valorMercadoria,
                        double diferencial, double aliquotaOrigem, double aliquotaInterna, int liberaBase,
                        double baseDigitada) {
  valorDifal = 0;
  baseDifal = 0;
  baseDifal = CalculaBaseDifAliquota(forma, valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna, liberaBase,
                                     baseDigitada);
  valorDifal = CalculaValorDifAliquota(forma, valorMercadoria, baseDifal, diferencial, aliquotaInterna, aliquotaOrigem);
}

}  // namespace korva::purchasing

/*
 * Checks, before a boleto is made, that the settings behind it still equal those homologated for
 * its account and charge type. The settings are joined with "|" into one text in the fixed order
 * of kLayout. While the account is in homologation the encoded text is stored as its key; once
 * homologated, the stored key is decoded and compared position by position, and differences go to
 * a divergence table. DivergenciaHomologacaoBoleto starts the check, reached through the hook set
 * by RegistraValidacaoHomologacaoBoleto, and then reads that table. The steps share one static
 * THomologacaoBoleto, so loading must precede comparing or storing.
 */
#include "finance/receivables/validacao_homologacao_boleto.h"

#include <array>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "finance/receivables/f_rel_divergencia_homologacao.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/utils/string_utils.h"
#include "frame/utils/text_scrambler.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/component.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Where a value of the configuration text comes from.
enum class Origem { Laser, Financeiro, Venda, Observacao, Posto, DadosAgencia };

struct Posicao {
  // Selects the branch of MontaChaveHomologacao that supplies the value. For the origins that are
  // not queries, campo is empty and is not read.
  Origem origem;
  const char* campo;  // the column, for the three queries
  // Written as the changed field's name in a divergence row, and returned by
  // RotuloChaveHomologacao.
  const char* rotulo;
};

// Layout 1 of the configuration text, position by position. The six agency values (46 to 51)
// come already joined by "|" from boleto generation.
constexpr std::array<Posicao, 58> kLayout{{
    {Origem::Laser, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {Origem::Laser, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {Origem::Laser, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {Origem::Laser, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {Origem::Laser, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {Origem::Laser, "TAXA_ADICIONAL", "Taxa Adicional"},
    {Origem::Laser, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {Origem::Laser, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {Origem::Laser, "CARTEIRA", "Carteira"},
    {Origem::Laser, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {Origem::Laser, "ESPECIE_BOLETO", "Espécie Boleto"},
    {Origem::Laser, "NOME_CEDENTE", "Nome Cedente"},
    {Origem::Laser, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {Origem::Laser, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {Origem::Laser, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {Origem::Laser, "USO_BANCO_COBRANCA", "Uso Banco"},
    {Origem::Laser, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {Origem::Laser, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {Origem::Laser, "ACEITE_COBRANCA", "Aceite"},
    {Origem::Laser, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {Origem::Laser, "CODIGO_CEDENTE", "Código Cedente"},
    {Origem::Laser, "DIGITO_CEDENTE", "Dígito Cedente"},
    {Origem::Laser, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {Origem::Laser, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {Origem::Laser, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {Origem::Laser, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {Origem::Laser, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {Origem::Laser, "TIPO_CONTA", "Tipo Conta"},
    {Origem::Laser, "MULTA", "Multa"},
    {Origem::Laser, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {Origem::Laser, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {Origem::Laser, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {Origem::Laser, "CIP", "CIP"},
    {Origem::Laser, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {Origem::Laser, "DIAS_PROTESTO", "Dias Protesto"},
    {Origem::Laser, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {Origem::Laser, "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {Origem::Laser, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {Origem::Laser, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {Origem::Laser, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {Origem::Laser, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {Origem::Financeiro, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {Origem::Observacao, "", "Observação"},
    {Origem::Posto, "", "Posto Agência"},
    {Origem::Laser, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {Origem::Laser, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {Origem::DadosAgencia, "", "Agencia Default"},
    {Origem::DadosAgencia, "", "Dígito Agência Default"},
    {Origem::DadosAgencia, "", "Agência Correspondente"},
    {Origem::DadosAgencia, "", "Dígito Agência Correspondente"},
    {Origem::DadosAgencia, "", "Conta Correspondente"},
    {Origem::DadosAgencia, "", "Dígito Conta Correspondente"},
    {Origem::Venda, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {Origem::Laser, "NOSSO_NUMERO_INI", "Início Faixa"},
    {Origem::Laser, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {Origem::Laser, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {Origem::Laser, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {Origem::Laser, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
}};

// Takes the place of a field caption in the divergence row when the two texts differ in their
// number of values.
const char* const kRotuloQuantidade = "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE";
const char* const kChaveInvalida =
    "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!";

// The field's text; an empty text for a missing row or a null value.
std::string Texto(data::DataSet& dados, const char* campo) {
  // A closed query or an absent column also gives an empty text, so the value still occupies its
  // position and the ones after it do not shift.
  if (!dados.Active() || dados.IsEmpty()) return "";
  const data::Field* field = dados.FindField(campo);
  return field == nullptr || field->IsNull() ? std::string() : field->AsString();
}

std::string TextoVariant(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

// The combination's layout version: empty or "0" is layout 1.
std::string Versao(const THomologacaoBoleto& h) {
  // Trimmed before the test, so " 0 " also means layout 1. Any other text, such as "2", is
  // returned as it is.
  const std::string versao = Trim(h.Versao_chave_boleto);
  return versao.empty() || versao == "0" ? "1" : versao;
}

// Binds the parameters by name and runs the statement. Database errors pass on to the caller.
void Executa(const std::string& sql, const ParametrosSQL& parametros) {
  data::Query query;
  query.Name = "Q_HomologacaoBoleto";
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

}  // namespace

// Returns a reference to the one object that lives for the whole run, so a change made through it
// is seen by the other functions here.
THomologacaoBoleto& HomologacaoAtual() {
  static THomologacaoBoleto atual;
  return atual;
}

const std::string& RotuloChaveHomologacao(size_t posicao) {
  // Built from kLayout on the first call and kept, which is why a reference can be returned.
  // Positions count from 0 to 57, and at() throws for a higher one.
  static const std::array<std::string, 58> rotulos = [] {
    std::array<std::string, 58> r;
    for (size_t i = 0; i < kLayout.size(); ++i) r[i] = kLayout[i].rotulo;
    return r;
  }();
  return rotulos.at(posicao);
}

// Resets the shared object except for the account description, which is copied out first because
// the assignment overwrites it.
void LimpaHomologacaoBoleto() {
  THomologacaoBoleto& h = HomologacaoAtual();
  const std::string descricao = h.Descricao_conta;
  h = THomologacaoBoleto();
  h.Descricao_conta = descricao;
}

// Has no WHERE: it removes the rows of all accounts, matching ExisteDivergenciaHomologacao, which
// counts the whole table.
void LimpaDivergenciaHomologacao() { Executa("delete korva_fin.divergencia_homologacao_boleto", {}); }

bool ExisteDivergenciaHomologacao() {
  data::Query query;
  query.Name = "Q_ExisteDivergencia";
  query.SQL.SetText("select count(1)qtde from korva_fin.divergencia_homologacao_boleto");
  query.Open();
  return query.FieldByName("QTDE").AsInteger() > 0;
}

// Fills the shared object and returns a copy, so later changes to the result do not reach
// HomologacaoAtual. With no matching row the object stays as the reset left it.
THomologacaoBoleto CarregaHomologacaoBoleto(double sequencial_conta_corrente, double id_especie_cobranca) {
  LimpaHomologacaoBoleto();
  data::Query query;
  query.Name = "Q_HomologacaoBoleto";
  query.SQL.SetText(
      "select id_homologacao_boleto, homologado, chave_boleto, to_char(data_chave_boleto, 'dd/mm/yyyy hh24:mi:ss') "
      "data_chave_boleto, usuario_chave_boleto, versao_chave_boleto, id_especie_cobranca, sequencial_conta_corrente "
      "from korva_fin.homologacao_boleto where sequencial_conta_corrente = :sequencial_conta_corrente "
      "and id_especie_cobranca = :id_especie_cobranca");
  query.ParamByName("sequencial_conta_corrente").SetAsFloat(sequencial_conta_corrente);
  query.ParamByName("id_especie_cobranca").SetAsFloat(id_especie_cobranca);
  query.Open();
  THomologacaoBoleto& h = HomologacaoAtual();
  if (!query.IsEmpty()) {
    h.Id_homologacao_boleto = query.FieldByName("ID_HOMOLOGACAO_BOLETO").AsFloat();
    // A null flag is kept as an empty text, distinct from "0", so that GravaChaveHomologacao knows
    // it still has to write the 0.
    h.Homologado = query.FieldByName("HOMOLOGADO").IsNull() ? Variant("") : Variant(query.FieldByName("HOMOLOGADO").AsString());
    h.Chave_boleto = Texto(query, "CHAVE_BOLETO");
    h.Data_chave_boleto = Texto(query, "DATA_CHAVE_BOLETO");
    h.Usuario_chave_boleto = Texto(query, "USUARIO_CHAVE_BOLETO");
    h.Versao_chave_boleto = Texto(query, "VERSAO_CHAVE_BOLETO");
    h.Id_especie_cobranca = query.FieldByName("ID_ESPECIE_COBRANCA").AsFloat();
    h.sequencial_conta_corrente = query.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
  }
  return h;
}

// Produces the text that is stored or compared. Changing the order or number of entries in kLayout
// changes this text, and keys already stored would then no longer match.
std::string MontaChaveHomologacao(data::DataSet& laser, data::DataSet& parametrosFinanceiro,
                                  data::DataSet& parametrosVenda, const std::string& dadosAgencia,
                                  const std::string& postoAgencia, const std::string& observacao) {
  std::string texto;
  // The flag cannot be replaced by a test for an empty texto: if the first value is empty and the
  // second is 5, the result must be "|5", and such a test would lose the separator and shift all
  // positions.
  bool primeiro = true;
  const auto junta = [&texto, &primeiro](const std::string& valor) {
    if (!primeiro) texto += "|";
    texto += valor;
    primeiro = false;
  };
  // Of the six agency entries only the first writes. With "1|2|3|4|5|6" as agency data, 53 joined
  // pieces carry 52 separators plus the 5 inside that text, which makes the 58 values of the
  // layout.
  bool agenciaEscrita = false;
  for (const Posicao& p : kLayout) {
    switch (p.origem) {
      case Origem::Laser: junta(Texto(laser, p.campo)); break;
      case Origem::Financeiro: junta(Texto(parametrosFinanceiro, p.campo)); break;
      case Origem::Venda: junta(Texto(parametrosVenda, p.campo)); break;
      case Origem::Observacao: junta(observacao); break;
      case Origem::Posto: junta(postoAgencia); break;
      case Origem::DadosAgencia:
        // The six values arrive as one text, already joined.
        if (!agenciaEscrita) junta(dadosAgencia);
        agenciaEscrita = true;
        break;
    }
  }
  return texto;
}

// Takes account, charge type and receivable from the shared object, so these must be loaded before
// a difference is recorded.
void InsereDivergenciaHomologacao(const std::string& campo, const std::string& antigo, const std::string& novo) {
  const THomologacaoBoleto& h = HomologacaoAtual();
  Executa(
      "insert into korva_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
      "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) values (:sequencial_conta_corrente, "
      ":id_especie_cobranca, :sequencial_titulo_receber, :campo_alterado, :valor_antigo, :valor_novo)",
      {{"sequencial_conta_corrente", Variant(h.sequencial_conta_corrente)},
       {"id_especie_cobranca", Variant(h.Id_especie_cobranca)},
       {"sequencial_titulo_receber", Variant(h.Sequencial_titulo_receber)},
       {"campo_alterado", Variant(campo)},
       {"valor_antigo", Variant(antigo)},
       {"valor_novo", Variant(novo)}});
}

// Compares by position only when both sides have the same number of values. Otherwise the
// positions no longer correspond, so a single row with the two counts is written instead of a
// misleading list of fields. A "|" inside a value, for instance in the observation, adds a piece
// and so changes the count.
void ComparaChaveHomologacao(const std::vector<std::string>& homologado, const std::vector<std::string>& atual) {
  if (homologado.size() == atual.size()) {
    // Bounded by the layout as well, because the caption of a difference is taken from kLayout at
    // the same index.
    for (size_t i = 0; i < kLayout.size() && i < homologado.size(); ++i) {
      if (homologado[i] != atual[i]) InsereDivergenciaHomologacao(kLayout[i].rotulo, homologado[i], atual[i]);
    }
    return;
  }
  // Writes the number of separators, one less than the number of values: 58 values are recorded as
  // 57. The cast to a signed type makes an empty list give -1 instead of wrapping round to a huge
  // unsigned number.
  InsereDivergenciaHomologacao(kRotuloQuantidade, std::to_string(static_cast<long long>(homologado.size()) - 1),
                               std::to_string(static_cast<long long>(atual.size()) - 1));
  MessageBox("Houve Alteração na quantidade de registro que compõem a chave de homologação!", ".:: Erro ::.",
             MB_OK + MB_ICONWARNING);
}

// Decodes the stored key with mode "D", the counterpart of the "E" used when it was made, so plain
// texts are compared and the changed values can be named. For a version other than 1 nothing is
// compared and no difference is recorded.
void VerificaChaveHomologacao(const std::string& texto) {
  const THomologacaoBoleto& h = HomologacaoAtual();
  const std::string homologado = h.Chave_boleto.empty() ? std::string() : CodificaTexto("D", h.Chave_boleto, "");
  const std::vector<std::string> antigos = DivideTexto(homologado, "|");
  const std::vector<std::string> atuais = DivideTexto(texto, "|");
  if (Versao(h) == "1") ComparaChaveHomologacao(antigos, atuais);
}

// Stores the encoded settings as the new key and adds a history row. It runs for each boleto
// checked while the account is in homologation, so the latest settings replace the earlier ones
// until the flag changes.
void GravaChaveHomologacao(const std::string& chave) {
  const THomologacaoBoleto& h = HomologacaoAtual();
  // Read once, so the key and its history row carry the same moment.
  const TDateTime agora = DataServidor();
  const std::string usuario = UsuarioAtual();
  int versao = 1;
  try {
    // A version that does not start with a number, or is too large for an int, makes stoi throw
    // and falls back to 1.
    versao = std::stoi(Versao(h));
  } catch (const std::exception&) {
    versao = 1;
  }
  // Only a missing flag is turned into 0; a flag that is already 0 is left out of the update.
  const bool semFlag = TextoVariant(h.Homologado).empty();
  Executa(std::string("update korva_fin.homologacao_boleto set chave_boleto = :chave_boleto, data_chave_boleto = "
                      ":data_chave_boleto, usuario_chave_boleto = :usuario_chave_boleto, versao_chave_boleto = "
                      ":versao_chave_boleto") +
              (semFlag ? ", homologado = 0" : "") + " where id_homologacao_boleto = :id_homologacao_boleto",
          {{"chave_boleto", Variant(chave)},
           {"data_chave_boleto", Variant::FromDate(agora)},
           {"usuario_chave_boleto", Variant(usuario)},
           {"versao_chave_boleto", Variant(versao)},
           {"id_homologacao_boleto", Variant(h.Id_homologacao_boleto)}});
  Executa(
      "insert into korva_fin.historico_homologacao (id_historico_homologacao, sequencial_conta_corrente, "
      "id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, data) values "
      "(korva_fin.sq_historico_homologacao.nextval, :sequencial_conta_corrente, :id_especie_cobranca, 'B', "
      ":sequencial_titulo_receber, :usuario, :data)",
      {{"sequencial_conta_corrente", Variant(h.sequencial_conta_corrente)},
       {"id_especie_cobranca", Variant(h.Id_especie_cobranca)},
       {"sequencial_titulo_receber", Variant(h.Sequencial_titulo_receber)},
       {"usuario", Variant(usuario)},
       {"data", Variant::FromDate(agora)}});
}

// Runs the check for the current row of the boleto query. Its outcome is not returned: it is left
// in the divergence table for DivergenciaHomologacaoBoleto to read.
void ValidaHomologacaoBoletoLaser(edoc::TF_eDocImpressaoBoleto& form) {
  data::Query& laser = form.Q_Impressao_Boleto_Laser;
  // The current homologation is left empty however the check ends.
  struct Limpa {
    // A destructor, so the reset also happens on the early returns below and when a database call
    // throws.
    ~Limpa() { LimpaHomologacaoBoleto(); }
  } limpa;
  if (!laser.Active() || laser.IsEmpty() || laser.Eof()) return;
  // Emptied before the comparison, so rows of an earlier check are not taken for differences of
  // this boleto.
  LimpaDivergenciaHomologacao();
  LimpaHomologacaoBoleto();
  const data::Field& correspondente = laser.FieldByName("SEQ_CONTA_CORRESPONDENTE");
  // The correspondent account takes precedence: with correspondent 12 and default 7, the
  // homologation of 12 is loaded. A null correspondent falls back to 7.
  const double conta = correspondente.IsNull() ? laser.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsFloat()
                                               : correspondente.AsFloat();
  CarregaHomologacaoBoleto(conta, laser.FieldByName("ID_ESPECIE_COBRANCA").AsFloat());
  THomologacaoBoleto& h = HomologacaoAtual();
  // An account and charge type without a homologation record is not subject to the check, and no
  // difference is written for it.
  if (h.Id_homologacao_boleto == 0) return;
  // Set after the load because loading resets the object and would erase it. Divergence and
  // history rows both carry this value.
  h.Sequencial_titulo_receber = laser.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  // Normalised once, so an empty or "0" version is handled as 1 in the steps that follow.
  h.Versao_chave_boleto = Versao(h);
  const std::string texto =
      h.Versao_chave_boleto == "1"
          ? MontaChaveHomologacao(laser, form.Q_ParametrosFinanceiro, form.Q_Parametros, form.V_DadosAgenciaBoleto,
                                  form.V_PostoAgencia, form.V_ObservacaoBoleto)
          : std::string();
  const std::string chave = texto.empty() ? std::string() : CodificaTexto("E", texto, "");
  const std::string homologado = TextoVariant(h.Homologado);
  // An empty or "0" flag means the account is still in homologation, so the key is recorded and
  // the user is warned. Any other value means it was approved, and the settings are compared
  // without changing the key.
  if (homologado != "0" && !homologado.empty()) {
    VerificaChaveHomologacao(texto);
  } else {
    GravaChaveHomologacao(chave);
    MessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.", MB_OK + MB_ICONWARNING);
  }
}

// Returns true when the boleto must not be made, false when no difference is on record. The
// validation has to run first because the answer comes from the table it fills.
bool DivergenciaHomologacaoBoleto(edoc::TF_eDocImpressaoBoleto& form) {
  ValidaHomologacaoBoletoLaser(form);
  if (!ExisteDivergenciaHomologacao()) return false;
  // The boleto of this title is not made; the caller learns why.
  form.VDivergenciaHomologacao = true;
  // Called from the receivable screen, the reason travels as an exception and no report is
  // printed. The form's flag is set before this, so it holds in both cases. Elsewhere the user
  // sees the message, then the divergence report, and the caller gets true.
  if (form.ImpressaoBoletoPelaTelaTituloReceber) throw Exception(kChaveInvalida);
  MessageDlg(kChaveInvalida, mtError, {mbOK});
  Owned<TF_Rel_DivergenciaHomologacao> relatorio(CreateOwned<TF_Rel_DivergenciaHomologacao>(ApplicationOwner()));
  relatorio->Pr_ImprimeDivergenciaHomologacao();
  return true;
}

// Installs the check in the boleto services as a function pointer. It must be called before
// boletos are made for the check to take part; calling it again assigns the same pointer.
void RegistraValidacaoHomologacaoBoleto() {
  edoc::ServicosBoleto().divergenciaHomologacao = &DivergenciaHomologacaoBoleto;
}

}  // namespace korva::finance

#include "edoc/boleto/boleto_fixture.h"

#include "frame/korva_clausula_in.h"

namespace korva::test {

BoletoFixture::BoletoFixture() {
  // The invoicing screen's range check, which the libraries attach as they load.
  edoc::ServicosBoleto().acabouFaixaNN = [this](const Variant& banco, const Variant& conta) {
    faixas_.emplace_back(banco.AsDouble(), conta.AsDouble());
    return false;
  };
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria, calculo_faturamento, calculo_mora, calculo_multa) "
          "VALUES (1, NULL, 'METODO_V', 'METODO_A')");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep, cidade, uf) "
          "VALUES (1, 'Korva Alimentos', '12.345.678/0001-95', 'Rua A', '10', 'Centro', '13010-000', 'Campinas', 'SP')");
  Execute("INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto, imprime_comprovante_entrega) "
          "VALUES (1, 1, 1, 0)");
  Execute("INSERT INTO korva_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1)");
  Execute("INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
          "VALUES (1, 'Boletos', 'financeiro@korva.com.br')");
  Execute("INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
          "(1, 1, 'Boleto da nota <TITULO_NUMERO_NOTA>', 'Prezado <cliente_razao_social>, segue <LISTA_ANEXO>.')");
  Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, "
          "tipo_numeracao_boleto, numero_boleto) VALUES (237, 'Bradesco', 10, 'N', 'B', 100)");
  Execute("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
          "VALUES (5, 237, '1234', '5')");
  Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito_conta, "
          "nome, codigo_empresa, codigo_cedente, digito_cedente, aceite_cobranca, nosso_numero_fim, flag_mensagem, "
          "quantidade_resta_msg) VALUES (10, 5, '12345', '6', 'Cobrança', 1, '1234567', '8', 'N', 100000, 1, 10)");
  Execute("INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca, dias_protesto) "
          "VALUES ('09', '09', 'DM', 0, 5)");
  Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_carteira, multa, "
          "percentual_mora_diaria) VALUES (1, 'CO', 'Boleto', '09', 2, 0.033)");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Campinas', 'SP')");
  Execute("INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('13020-000', 1)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, razao_social) "
          "VALUES (500, 77, 'Açougue São João', 'Açougue São João Ltda')");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (1, 500, 'FI', 'contas@acougue.com.br')");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (2, 500, 'FA', 'notas@acougue.com.br')");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (3, 500, 'FI', 'dono@acougue.com.br')");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, "
          "bairro, cep) VALUES (100, 500, 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 'Rua das Flores', '10', "
          "'Cambuí', '13020-000')");
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, numero_pedido, codigo_representante, "
          "codigo_cliente) VALUES (50, 1, 'F', 7001, 9, 100)");
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, situacao) "
          "VALUES (70, 1, 4567, 1, 'A')");
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida, "
          "situacao, id_nota_fiscal) VALUES (60, 1, 50, 4567, 'I', 70)");
  Titulo(kTitulo, 1500.5);
}

BoletoFixture::~BoletoFixture() {
  form_.reset();
  edoc::ServicosBoleto() = edoc::TServicosBoleto();
}

void BoletoFixture::Titulo(int chave, double valor, int parcela) {
  const std::string c = std::to_string(chave);
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
          "codigo_empresa_local, codigo_cliente, id_especie_cobranca, codigo_banco, data_emissao, data_vencimento, "
          "valor, multa, mora_diaria, desconto, codigo_representante, situacao_aprovacao) VALUES (" +
          c + ", '4567-" + std::to_string(parcela) + "', 1, 1, 100, 1, 237, TO_DATE('15/02/2026', 'dd/mm/yyyy'), " +
          "TO_DATE('17/03/2026', 'dd/mm/yyyy'), " + std::to_string(valor) + ", 2, 1.5, 0, 9, 'A')");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
          "sequencial_pedido) VALUES (" + c + ", 60, 50)");
}

void BoletoFixture::Titulos(std::initializer_list<int> chaves) {
  LimpaClausulaIn(10);
  for (int chave : chaves) InsereClausulaIn(10, Variant(chave));
}

void BoletoFixture::Notas(std::initializer_list<int> notas) {
  LimpaClausulaIn(9);
  for (int nota : notas) InsereClausulaIn(9, Variant(nota));
}

edoc::TF_eDocImpressaoBoleto& BoletoFixture::Form() {
  form_ = CreateForm<edoc::TF_eDocImpressaoBoleto>();
  return *form_;
}

Variant BoletoFixture::Scalar(const std::string& sql) { return db_.Scalar(sql); }

void BoletoFixture::Execute(const std::string& sql) { db_.Execute(sql); }

int BoletoFixture::Count(const std::string& sqlFromWhere) {
  return static_cast<int>(Scalar("SELECT COUNT(*) " + sqlFromWhere).AsInt64());
}

}  // namespace korva::test

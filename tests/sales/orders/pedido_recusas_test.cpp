// Each header rule that refuses a new order: its message, and the row left in insert with
// nothing written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

// One refusal: a change to the database, to the row or to the editor that breaks a single rule,
// with the message and icon expected in answer.
struct Recusa {
  // Becomes the end of the test name, so it must be unique and hold only letters, digits or
  // underscores, as GoogleTest requires.
  const char* nome;
  // Run in the listed order before the order is created. CepDoClienteSemCidade, for example,
  // inserts the CEP before the customer is pointed at it. Empty when the row or the editor alone
  // causes the refusal.
  std::vector<std::string> sql;
  // Called after NovoPedido(), so it can overwrite what the new row already holds. It must never
  // be empty, since calling an empty std::function throws; cases without a change pass Nada.
  std::function<void(data::Query& pedido, EditorPedidoTeste& editor)> altera;
  std::string mensagem;
  std::string icone;  // as the transcript names it
};

// For the cases whose SQL is enough to cause the refusal.
void Nada(data::Query&, EditorPedidoTeste&) {}

// A function-local static is built on the first call, so the table is ready when the suite is
// instantiated during static initialisation, whatever the order of other globals.
const std::vector<Recusa>& Recusas() {
  // Some messages have several causes, and only the case name tells them apart: a payment term is
  // refused in the same words when its customer link is gone, when the link belongs to company 2,
  // and when it has no instalments. The category text follows filtro_categoria_pedido: 1 expects
  // the customer wording, 3 the agent-or-customer wording, and the cases that leave it alone
  // expect the agent wording. TabelaBloqueada adds a release two days old and a block one day old,
  // so the later record decides.
  static const std::vector<Recusa> recusas = {
      {"CategoriaDesativada", {"UPDATE korva_ven.categoria_pedido SET ativa = 0"}, Nada,
       "Atenção! Esta categoria está desativada!", "error"},
      {"CategoriaInexistente", {},
       [](data::Query& p, EditorPedidoTeste&) { p.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(99); },
       "Categoria não cadastrada!", "warning"},
      {"EntidadeSemCep", {"UPDATE korva_ven.entidade SET cep = NULL WHERE id_entidade = 500"}, Nada,
       "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!", "warning"},
      {"CepDaEntidadeSemCidade", {"UPDATE korva_ven.entidade SET cep = '99999-999' WHERE id_entidade = 500"}, Nada,
       "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: 99999-999",
       "warning"},
      {"CidadeSemIbge", {"UPDATE korva_fin.cidade SET codigo_municipio_ibge = NULL"}, Nada,
       "Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: 1 - SAO PAULO", "warning"},
      {"ClienteSemCep", {"UPDATE korva_fin.cliente SET cep = NULL"}, Nada,
       "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!", "warning"},
      {"CepDoClienteSemCidade",
       {"INSERT INTO korva_fin.cep (cep) VALUES ('02000-000')", "UPDATE korva_fin.cliente SET cep = '02000-000'"},
       Nada, "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: 02000-000", "warning"},
      {"ClienteSemRegiao", {"UPDATE korva_fin.cliente SET sequencial_regiao_venda = NULL"}, Nada,
       " Este cliente não tem uma região de venda cadastrada.\n"
       " Cadastre uma região para o cliente ou informe uma região \n"
       " na tela de seleção de pedidos.",
       "information"},
      {"NumeroReservadoSemSerie", {},
       [](data::Query& p, EditorPedidoTeste& e) {
         // Needed for the refusal: with the panel hidden the reserved number is ignored and the
         // order is saved.
         e.numeroReservadoVisivel = true;
         p.FieldByName("NUMERO_RESERVADO_NOTA").SetAsInteger(55);
       },
       "O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!",
       "warning"},
      {"ClienteBloqueado",
       {"INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
        "VALUES (1, 100, SYSDATE, 'B')"},
       Nada, "Não é possível realizar esta operação com um Cliente Bloqueado!", "error"},
      {"RemessaInativaNaSefaz",
       {"INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, "
        "tipo_motivo) VALUES (1, 101, SYSDATE, 'B', 7)"},
       [](data::Query& p, EditorPedidoTeste&) { p.FieldByName("CODIGO_CLIENTE_REMESSA").SetAsInteger(101); },
       "Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!",
       "error"},
      {"ClienteDeOutroRepresentante", {"DELETE FROM korva_fin.cliente_representante"}, Nada,
       "Esse Cliente não é deste Representante!", "error"},
      {"TabelaBloqueada",
       {"INSERT INTO korva_ven.ocorrencia_tabela_preco VALUES (1, SYSDATE - 2, 'L')",
        "INSERT INTO korva_ven.ocorrencia_tabela_preco VALUES (1, SYSDATE - 1, 'B')"},
       Nada, "Não é possível realizar esta operação com uma Tabela Bloqueada!", "error"},
      {"TabelaDeOutroRepresentante", {"DELETE FROM korva_ven.tabela_preco_representante"}, Nada,
       "Essa Tabela de Preço não pertence a este Representante!", "warning"},
      {"CondicaoNaoAutorizada", {"DELETE FROM korva_fin.condicao_situacao"}, Nada,
       "Esta Condição de Pagamento não é autorizada para este Cliente!", "error"},
      {"CondicaoDeOutraEmpresa", {"UPDATE korva_fin.condicao_situacao SET codigo_empresa = 2"}, Nada,
       "Esta Condição de Pagamento não é autorizada para este Cliente!", "error"},
      {"CondicaoSemParcelas", {"DELETE FROM korva_ven.parcela_condicao"}, Nada,
       "Esta Condição de Pagamento não é autorizada para este Cliente!", "error"},
      {"CondicaoForaDaTabela", {"UPDATE korva_ven.tabela_preco SET tipo_preco = 'CA'"}, Nada,
       "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", "warning"},
      {"EspecieDeOutroRepresentante", {"DELETE FROM korva_fin.especie_cobranca_repres WHERE id_especie_cobranca = 1"},
       Nada, "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", "error"},
      {"EspecieNaoPermitidaNaCondicao", {"INSERT INTO korva_fin.especie_cobranca_condicao VALUES (1, 99)"}, Nada,
       "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", "error"},
      {"EspecieNaoAutorizadaAoCliente", {},
       [](data::Query&, EditorPedidoTeste& e) { e.especiePagamentoCliente = true; },
       "Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!",
       "error"},
      {"CategoriaDeOutroAgente", {"DELETE FROM korva_ven.categoria_pedido_representante"}, Nada,
       "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!", "information"},
      {"CategoriaDeOutrasEmpresas",
       {"UPDATE korva_ven.categoria_pedido SET permissao_empresa = 1",
        "INSERT INTO korva_ven.categoria_pedido_empresa VALUES (1, 2)"},
       Nada, "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!", "information"},
      {"CategoriaDoCliente", {"UPDATE korva_ven.parametros SET filtro_categoria_pedido = 1"}, Nada,
       "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!", "information"},
      {"CategoriaDoAgenteOuCliente",
       {"UPDATE korva_ven.parametros SET filtro_categoria_pedido = 3",
        "DELETE FROM korva_ven.categoria_pedido_representante"},
       Nada, "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!",
       "information"},
      {"EntidadeDoClienteDeOutroAgente", {},
       [](data::Query& p, EditorPedidoTeste&) { p.FieldByName("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(555); },
       "Este Cliente não pertence ao Agente informado! ", "information"},
      {"RetornoSemEstoqueDeTerceiro", {"UPDATE korva_ven.categoria_pedido SET retorno_benef_terceiro = 1"}, Nada,
       "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro 100 - MERCADO BOM",
       "error"},
      {"LimitePorPedido", {}, [](data::Query&, EditorPedidoTeste& e) { e.ultrapassouPedido = true; },
       "Valor do Pedido Ultrapassou o limite por pedido do Cliente !", "warning"},
      {"DescontoPromocional", {},
       [](data::Query& p, EditorPedidoTeste& e) {
         // 5.5 against a maximum of 5. The maximum has to be set, because zero means that no limit
         // applies.
         e.promocionalAte = 5;
         p.FieldByName("DESCONTO_PROMOCIONAL").SetAsFloat(5.5);
       },
       "O desconto promocional informado é maior que o desconto promocional máximo permitido.", "error"},
      {"DescontoEspecial", {},
       [](data::Query& p, EditorPedidoTeste& e) {
         // 3 against a maximum of 2. A discount equal to its maximum is accepted, so the value
         // must lie above it.
         e.especialAte = 2;
         p.FieldByName("DESCONTO_ESPECIAL").SetAsFloat(3);
       },
       "O desconto especial informado é maior que o desconto especial máximo permitido.", "error"},
      {"DescontoFinanceiro", {},
       [](data::Query& p, EditorPedidoTeste& e) {
         // The financial discount is held in DESCONTO_DUPLICATA. 1.01 against 1 shows that a
         // hundredth is enough, so the comparison must not round to whole numbers.
         e.financeiroAte = 1;
         p.FieldByName("DESCONTO_DUPLICATA").SetAsFloat(1.01);
       },
       "O desconto financeiro informado é maior que o desconto financeiro máximo permitido.", "error"},
      {"SecaoDeOutroCliente", {"INSERT INTO korva_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente) VALUES (3, 100)"},
       [](data::Query& p, EditorPedidoTeste&) { p.FieldByName("ID_SECAO_COMERCIAL").SetAsInteger(4); },
       "Seção inválida para o cliente informado !", "error"},
  };
  return recusas;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one PedidoTest already has.
class PedidoRecusaTest : public PedidoTest, public ::testing::WithParamInterface<Recusa> {};

// Runs once for each entry of Recusas(), so a new rule needs only a new entry in the table.
TEST_P(PedidoRecusaTest, RefusesTheNewOrderWithItsMessage) {
  const Recusa& recusa = GetParam();
  // Goes first, so that both the new row and the save meet the changed data.
  for (const std::string& sql : recusa.sql) Execute(sql);
  NovoPedido();
  // Needs the row that NovoPedido() has just put in insert.
  recusa.altera(MainTable, editor_);
  // Registered before the save because the message appears, and is answered with mrOk, while
  // Grava() is running.
  driver_.ExpectMessage(recusa.mensagem, mrOk);

  EXPECT_FALSE(Grava());

  // Still in insert, the row can be corrected and saved again without typing the order anew.
  EXPECT_EQ(MainTable.State(), data::dsInsert);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido"), 0);
  // ASSERT stops the test here, since back() on an empty transcript would be undefined behaviour.
  ASSERT_FALSE(driver_.Transcript().empty());
  // The bracket and the semicolon tie the match to the icon's place in the entry: "[error;" is not
  // found merely because the message text contains the word. The whole entry is printed on
  // failure.
  EXPECT_NE(driver_.Transcript().back().find("[" + recusa.icone + ";"), std::string::npos)
      << driver_.Transcript().back();
}

// The generator replaces the default index with the case name, giving for example
// Regras/PedidoRecusaTest.RefusesTheNewOrderWithItsMessage/LimitePorPedido, which can be used in a
// test filter and survives a reordering of the table.
INSTANTIATE_TEST_SUITE_P(Regras, PedidoRecusaTest, ::testing::ValuesIn(Recusas()),
                         [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace korva::test

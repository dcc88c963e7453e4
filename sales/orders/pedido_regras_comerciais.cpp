// Header save rules on the price table, the payment condition, the collection species, the
// region's agents and species, the order category, the customer's agent, the credit and order
// limits, the discount maxima, the delivery place and the commercial section.
#include <string>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/ui/control.h"
#include "platform/ui/types.h"
#include "sales/orders/pedido_cabecalho.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

constexpr const char* kAdvertencia = ".:: Advertência ::.";

// The order category linked to the agent (0), to the customer (1) or to either (2 and 3), and
// allowed to the order's company.
constexpr const char* kPermissaoEmpresa =
    "   AND (C.PERMISSAO_EMPRESA = 0\n"
    "        OR (C.PERMISSAO_EMPRESA = 1\n"
    "            AND EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_empresa CE\n"
    "                         WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "                           AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))\n";

std::string CategoriaDoAgente() {
  return std::string(
             "SELECT C.RETORNO_BENEF_TERCEIRO\n"
             "  FROM korva_ven.categoria_pedido C, korva_ven.categoria_pedido_representante CR\n"
             " WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n") +
         kPermissaoEmpresa;
}

std::string CategoriaDoCliente() {
  return std::string(
             "SELECT C.RETORNO_BENEF_TERCEIRO\n"
             "  FROM korva_ven.categoria_pedido C, korva_ven.categoria_pedido_cliente CC\n"
             " WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "   AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n") +
         kPermissaoEmpresa;
}

}  // namespace

void PedidoCabecalho::DefineTabelaPreco() {
  std::string condicao;
  if (Q_Parametros.Active() && Q_Parametros.FieldByName("tabela_preco_descentralizada").AsInteger() == 1)
    condicao = "codigo_empresa = " + TextoNumero(Variant(empresaSelecionada_));
  Campo("SEQUENCIAL_TABELA_PRECO")
      .SetValue(BuscaValor("korva_ven.tabela_preco", "sequencial_tabela_preco", "numero_tabela", condicao,
                           Variant(Campo("NUMERO_TABELA").AsString())));
}

void PedidoCabecalho::VerificaTabelaBloqueada() {
  auto ocorrencia = AbreConsulta(
      "SELECT O.SITUACAO FROM korva_ven.ocorrencia_tabela_preco O\n"
      " WHERE O.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
      "   AND O.DATA = (SELECT MAX(M.DATA) FROM korva_ven.ocorrencia_tabela_preco M\n"
      "                  WHERE M.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)",
      {{"SEQUENCIAL_TABELA_PRECO", Campo("SEQUENCIAL_TABELA_PRECO").Value()}});
  if (!ocorrencia->IsEmpty() && ocorrencia->FieldByName("SITUACAO").AsString() == "B")
    Recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!", mtError);
}

void PedidoCabecalho::VerificaTabelaRepresentante() {
  if (editor == nullptr || !editor->TabelaPrecoHabilitada() || (!Editando() && !Inserindo())) return;
  const bool vinculada = ExisteRegistro(
      "SELECT 1 FROM korva_ven.tabela_preco_representante\n"
      " WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
      "UNION ALL\n"
      "SELECT 1 FROM korva_fin.cliente_tabela_preco\n"
      " WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND CODIGO_CLIENTE = :CODIGO_CLIENTE",
      {{"SEQUENCIAL_TABELA_PRECO", Campo("SEQUENCIAL_TABELA_PRECO").Value()},
       {"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").Value()},
       {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value()}});
  if (!vinculada) Recusa("Essa Tabela de Preço não pertence a este Representante!", mtWarning);
}

void PedidoCabecalho::DefineCondicaoPagamento() {
  Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
      .SetValue(BuscaValor("korva_ven.condicao_pagamento", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
                           "", Campo("CODIGO_CONDICAO_PAGAMENTO").Value()));
}

void PedidoCabecalho::VerificaCondicaoCliente() {
  const bool autorizada = ExisteRegistro(
      "SELECT 1 FROM korva_fin.condicao_situacao CS\n"
      " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = (SELECT C.SEQUENCIAL_SITUACAO_CLIENTE FROM korva_fin.cliente C\n"
      "                                           WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"
      "   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
      "   AND EXISTS (SELECT 1 FROM korva_ven.parcela_condicao PC\n"
      "                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO)",
      {{"SEQUENCIAL_CONDICAO_PAGAMENTO", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
       {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value()},
       {"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
  if (!autorizada) Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
}

void PedidoCabecalho::VerificaParcelasCondicao() {
  if (!ExisteRegistro("SELECT 1 FROM korva_ven.parcela_condicao\n"
                      " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO",
                      {{"SEQUENCIAL_CONDICAO_PAGAMENTO", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}}))
    Recusa("Esta Condição de Pagamento não possui parcelas cadastradas !", mtError);
}

void PedidoCabecalho::VerificaCondicaoTabela() {
  const bool cadastrada = ExisteRegistro(
      "SELECT 1 FROM korva_ven.tabela_preco_condicao TC, korva_ven.tabela_preco T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = TC.SEQUENCIAL_TABELA_PRECO AND T.NUMERO_TABELA = :NUMERO_TABELA\n"
      "   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO AND T.TIPO_PRECO = 'CA'\n"
      "UNION ALL\n"
      "SELECT 1 FROM korva_ven.item_preco IP, korva_ven.tabela_preco T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO AND T.NUMERO_TABELA = :NUMERO_TABELA\n"
      "   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO AND T.TIPO_PRECO = 'CO'\n"
      "UNION ALL\n"
      "SELECT 1 FROM korva_ven.tabela_preco T\n"
      " WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'UN'",
      {{"NUMERO_TABELA", Variant(Campo("NUMERO_TABELA").AsString())},
       {"SEQUENCIAL_CONDICAO_PAGAMENTO", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}});
  if (!cadastrada) Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning);
}

void PedidoCabecalho::VerificaEspecieCobranca() {
  if (!Q_Parametros.Active() || Q_Parametros.FieldByName("busca_especie_cobranca_venda").AsInteger() != 0) return;
  const ParametrosSql parametros = {{"ID_ESPECIE_COBRANCA", Campo("ID_ESPECIE_COBRANCA").Value()},
                                    {"SEQUENCIAL_CONDICAO_PAGAMENTO", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                    {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value()},
                                    {"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").Value()}};
  if (editor != nullptr && editor->especie_pagamento_cliente()) {
    if (ExisteRegistro("SELECT 1 FROM korva_fin.especie_cobranca_cliente E\n"
                       " WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND E.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                       "   AND korva_fin.pkg_especie_cobranca.especie_cobranca_permitida(\n"
                       "         E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1",
                       {parametros[0], parametros[1], parametros[2]}))
      return;
    MessageDlg("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!",
               mtError, TMsgDlgButtons{mbOK}, 0);
    if (TWinControl* especie = editor->EdicaoEspecieCobranca(); especie != nullptr) {
      especie->Enabled = true;
      especie->Color = clWhite;
      TentaFocar(especie);
    }
    Abort();
  }
  if (!ExisteRegistro("SELECT 1 FROM korva_fin.especie_cobranca_repres E\n"
                      " WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
                      "   AND E.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                      "   AND korva_fin.pkg_especie_cobranca.especie_cobranca_permitida(\n"
                      "         E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1",
                      {parametros[0], parametros[1], parametros[3]}))
    Recusa("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", mtError);
}

void PedidoCabecalho::VerificaRegrasRegiao() {
  if (vFiltro_digitacao_pedido != "R") return;
  const Variant regiao = Campo("SEQUENCIAL_REGIAO_VENDA").Value();
  const Variant agente = Campo("CODIGO_ENTIDADE_REPRESENTANTE").Value();

  if (ExisteRegistro("SELECT 1 FROM korva_fin.regiao_especie_cobranca WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO",
                     {{"REGIAO", regiao}}) &&
      !ExisteRegistro("SELECT 1 FROM korva_fin.regiao_especie_cobranca\n"
                      " WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA",
                      {{"REGIAO", regiao}, {"ID_ESPECIE_COBRANCA", Campo("ID_ESPECIE_COBRANCA").Value()}}))
    Recusa("Espécie de Cobrança não permitida para esta Região de Venda! ", mtError);

  if (Permissao("VISUALIZAR_PEDIDOS") != 0) {
    if (!ExisteRegistro("SELECT 1 FROM korva_fin.regiao_representante\n"
                        " WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO AND CODIGO_ENTIDADE = :AGENTE",
                        {{"REGIAO", regiao}, {"AGENTE", agente}}))
      Recusa("Este agente não é permitido para a região do cliente!", mtInformation);
    if (Permissao("VISUALIZAR_REGIOES") == 0 &&
        !ExisteRegistro("SELECT 1 FROM korva_fin.regiao_usuario\n"
                        " WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO AND USUARIO = TRIM(USER)",
                        {{"REGIAO", regiao}}))
      Recusa("Região de Venda não permitida para o usuário!\r\nUsuário sem permissão de visualizar todas as regiões de venda",
             mtInformation);
    return;
  }
  if (!ExisteRegistro("SELECT 1 FROM korva_fin.regiao_representante RR, korva_fin.regiao_usuario RU\n"
                      " WHERE RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO AND RR.CODIGO_ENTIDADE = :AGENTE\n"
                      "   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = TRIM(USER)",
                      {{"REGIAO", regiao}, {"AGENTE", agente}}))
    Recusa("Este não é um agente válido ou \r\nRegião de Venda não permitida para o usuário! ", mtInformation);
}

int PedidoCabecalho::VerificaCategoriaPermitida() {
  const int filtro = BuscaValor("korva_ven.parametros", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", "",
                                Variant(empresaSelecionada_))
                         .AsInteger();
  std::string sql;
  ParametrosSql parametros = {{"SEQUENCIAL_CATEGORIA_PEDIDO", Campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                              {"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}};
  std::string mensagem;
  switch (filtro) {
    case 0:
      sql = CategoriaDoAgente();
      parametros.emplace_back("CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").Value());
      mensagem = "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!";
      break;
    case 1:
      sql = CategoriaDoCliente();
      parametros.emplace_back("CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value());
      mensagem = "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!";
      break;
    case 2:
    case 3:
      sql = CategoriaDoAgente() + "UNION ALL\n" + CategoriaDoCliente();
      parametros.emplace_back("CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").Value());
      parametros.emplace_back("CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value());
      mensagem = "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!";
      break;
    default:
      // No category rule for other values of the parameter.
      return 0;
  }
  auto categoria = AbreConsulta(sql, parametros);
  if (categoria->IsEmpty()) Recusa(mensagem, mtInformation);
  return categoria->FieldByName("RETORNO_BENEF_TERCEIRO").AsInteger();
}

void PedidoCabecalho::VerificaClienteAgente(bool retornoBeneficiamento) {
  const Variant entidade = Campo("CODIGO_ENTIDADE_CLIENTE").Value();
  auto cliente = AbreConsulta(
      "SELECT E.NOME\n"
      "  FROM korva_fin.cliente C, korva_fin.cliente_representante CR, korva_ven.entidade E\n"
      " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      "   AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      "   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_CLIENTE\n"
      "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
      {{"CODIGO_ENTIDADE_CLIENTE", entidade}, {"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").Value()}});
  if (cliente->IsEmpty()) Recusa("Este Cliente não pertence ao Agente informado! ", mtInformation);
  if (!retornoBeneficiamento) return;
  if (!ExisteRegistro("SELECT 1 FROM korva_mat.v_almoxarifado WHERE ID_ENTIDADE_RELACIONADA = :ENTIDADE",
                      {{"ENTIDADE", entidade}}))
    Recusa("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro " +
               TextoNumero(entidade) + " - " + cliente->FieldByName("NOME").AsString(),
           mtError);
}

void PedidoCabecalho::VerificaTrocaCategoria() {
  const std::string situacao = Campo("SITUACAO_PED").AsString();
  if (!Editando() || (situacao != "Expedido" && situacao != "Em Expedição") ||
      !Alterado("SEQUENCIAL_CATEGORIA_PEDIDO"))
    return;
  const data::Field& categoria = Campo("SEQUENCIAL_CATEGORIA_PEDIDO");
  const Variant anterior = categoria.OldValue();
  const auto consistencia = [](const Variant& chave) {
    return BuscaValor("korva_ven.categoria_pedido", "gera_consistencia_entrada", "sequencial_categoria_pedido", "",
                      chave);
  };
  if (consistencia(anterior) == consistencia(categoria.Value())) return;
  Recusa("Não é permitido alterar a Categoria Pedido " + TextoNumero(anterior) + " para categoria " +
             TextoNumero(categoria.Value()) +
             ", pois divergem no parâmetro Gera Consistência Entrada.\r\n"
             "Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria "
             "anterior, ou caso \r\n"
             "seja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo "
             "programa de \"Exportação Produtos Expedidos\".",
         mtInformation);
}

void PedidoCabecalho::VerificaLimites() {
  if (editor == nullptr) return;
  const bool verificaCredito =
      (Inserindo() && Campo("VALOR_TOTAL").AsFloat() != 0) ||
      (Editando() && (Alterado("VALOR_TOTAL") || Alterado("CODIGO_CLIENTE") || Alterado("SEQUENCIAL_CATEGORIA_PEDIDO")));
  if (verificaCredito && editor->UltrapassouLimiteCredito(false, 0))
    RecusaCaixa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", kAdvertencia);
  if (editor->UltrapassouLimitePedido(0))
    RecusaCaixa("Valor do Pedido Ultrapassou o limite por pedido do Cliente !", kAdvertencia);
}

void PedidoCabecalho::VerificaDescontos() {
  if (editor == nullptr) return;
  const struct {
    double maximo;
    const char* campo;
    const char* mensagem;
  } descontos[] = {
      {editor->promocional_ate(), "DESCONTO_PROMOCIONAL",
       "O desconto promocional informado é maior que o desconto promocional máximo permitido."},
      {editor->especial_ate(), "DESCONTO_ESPECIAL",
       "O desconto especial informado é maior que o desconto especial máximo permitido."},
      {editor->financeiro_ate(), "DESCONTO_DUPLICATA",
       "O desconto financeiro informado é maior que o desconto financeiro máximo permitido."},
  };
  for (const auto& desconto : descontos)
    if (desconto.maximo != 0 && Campo(desconto.campo).AsFloat() > desconto.maximo) Recusa(desconto.mensagem, mtError);
}

void PedidoCabecalho::DefineLocalEntrega() {
  if (editor == nullptr) return;
  Campo("SEQUENCIAL_LOCAL_ENTREGA").SetValue(editor->LocalEntregaEscolhido());
}

void PedidoCabecalho::VerificaSecaoComercial() {
  data::Field& secao = Campo("ID_SECAO_COMERCIAL");
  const Variant cliente = Campo("CODIGO_CLIENTE").Value();
  const bool clienteTemSecao =
      ExisteRegistro("SELECT 1 FROM korva_ven.secao_comercial_cliente WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
                     {{"CODIGO_CLIENTE", cliente}});
  if (!clienteTemSecao || secao.IsNull()) {
    secao.Clear();
    return;
  }
  if (!ExisteRegistro("SELECT 1 FROM korva_ven.secao_comercial_cliente\n"
                      " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL",
                      {{"CODIGO_CLIENTE", cliente}, {"ID_SECAO_COMERCIAL", secao.Value()}}))
    Recusa("Seção inválida para o cliente informado !", mtError);
}

}  // namespace korva::sales

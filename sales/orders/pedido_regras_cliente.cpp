// Header save rules on the category, the freight type, the ICMS groups of a changed category,
// the customer's postal data, the region and the user's regions, the reserved note number, the
// sales team and the customer's blocks.
#include <string>

#include "frame/korva_categoria_pedido.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "sales/orders/pedido_cabecalho.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

// The customer's postal data, the last row of the statement: a CEP, its city and the city's IBGE
// code must all be there. The texts name where the CEP comes from.
struct TextosCep {
  const char* verifique;
  const char* semCep;
  const char* semCidade;
};

void VerificaCep(const std::string& sql, const Variant& codigoCliente, const TextosCep& textos) {
  auto consulta = AbreConsulta(sql, {{"CODIGO_CLIENTE", codigoCliente}});
  if (consulta->IsEmpty()) return;
  consulta->Last();
  const data::Field& cep = consulta->FieldByName("CEP");
  if (cep.IsNull()) Recusa(std::string(textos.verifique) + "\r\n" + textos.semCep, mtWarning);
  if (consulta->FieldByName("ID_CIDADE").IsNull())
    Recusa(std::string("Verifique o cadastro de CEP!\r\n") + textos.semCidade + "\r\nCEP: " + cep.AsString(),
           mtWarning);
  if (consulta->FieldByName("CODIGO_MUNICIPIO_IBGE").IsNull())
    Recusa("Verifique o cadastro de cidade!\r\nCódigo do município no IBGE não informado!\r\nCidade: " +
               TextoNumero(consulta->FieldByName("ID_CIDADE").Value()) + " - " +
               consulta->FieldByName("DESCRICAO").AsString(),
           mtWarning);
}

// The customer's latest block record: greatest DATA, then greatest id.
std::unique_ptr<data::Query> UltimoBloqueio(const Variant& codigoCliente) {
  return AbreConsulta(
      "SELECT H.TIPO, H.TIPO_MOTIVO\n"
      "  FROM korva_fin.historico_bloqueio_cliente H\n"
      " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND H.DATA = (SELECT MAX(B.DATA) FROM korva_fin.historico_bloqueio_cliente B\n"
      "                  WHERE B.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"
      " ORDER BY H.ID_HISTORICO_BLOQUEIO DESC",
      {{"CODIGO_CLIENTE", codigoCliente}});
}

}  // namespace

void PedidoCabecalho::VerificaCategoriaAtiva() {
  if (!Inserindo() && !Alterado("SEQUENCIAL_CATEGORIA_PEDIDO")) return;
  if (CategoriaPedidoAtiva(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())) return;
  if (editor != nullptr) TentaFocar(editor->EdicaoCategoria());
  Abort();
}

void PedidoCabecalho::DefineTipoFrete() {
  const data::Field& modalidade = Campo("CODIGO_MODALIDADE_FRETE");
  const int codigo = modalidade.IsNull() ? -1 : modalidade.AsInteger();
  Campo("TIPO_FRETE").SetAsString(codigo == 1 || codigo == 2 || codigo == 4 ? "F" : "C");
}

void PedidoCabecalho::VerificaGruposIcms() {
  if (!Editando() || Campo("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull() || !Alterado("SEQUENCIAL_CATEGORIA_PEDIDO")) return;
  const Variant categoria = Campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  const Variant destino = Campo("CODIGO_REGIAO_UF").Value();
  auto itens = AbreConsulta(
      "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, G.CODIGO_GRUPO_ICMS,\n"
      "       (SELECT COUNT(*) FROM korva_ven.item_grupo_icms IG\n"
      "         WHERE IG.ID_GRUPO_ICMS = G.ID_GRUPO_ICMS AND IG.DESTINO = :DESTINO\n"
      "           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA) CONFIGURADO\n"
      "  FROM korva_ven.item_pedido IT, korva_ven.produto PR, korva_ven.grupo_icms G\n"
      " WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
      "   AND G.ID_GRUPO_ICMS = PR.ID_GRUPO_ICMS\n"
      "   AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      " ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO",
      {{"DESTINO", destino}, {"CATEGORIA", categoria}, {"SEQUENCIAL_PEDIDO", Campo("SEQUENCIAL_PEDIDO").Value()}});
  std::string produtos;
  std::string grupo;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    grupo = itens->FieldByName("CODIGO_GRUPO_ICMS").AsString();
    if (itens->FieldByName("CONFIGURADO").AsInteger() > 0) continue;
    if (!produtos.empty()) produtos += "\r\n";
    produtos += itens->FieldByName("CODIGO_PRODUTO").AsString() + " " +
                LeftStr(itens->FieldByName("DESCRICAO").AsString(), 20);
  }
  if (produtos.empty()) return;
  RecusaCaixa("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria " +
                  TextoNumero(categoria) + " e destino " + destino.AsString() + "\r\nGrupo ICMS: " + grupo +
                  "\r\nProdutos: \r\n" + produtos,
              Caption);
}

void PedidoCabecalho::VerificaCepEntidadeCliente() {
  if (Campo("CODIGO_CLIENTE").IsNull()) return;
  VerificaCep(
      "SELECT E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
      "  FROM korva_ven.entidade E\n"
      "  JOIN korva_fin.cliente C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "  LEFT JOIN korva_fin.cep CP ON CP.CEP = E.CEP\n"
      "  LEFT JOIN korva_fin.cidade CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
      " WHERE E.CODIGO_ENTIDADE = :CODIGO_CLIENTE",
      Campo("CODIGO_CLIENTE").Value(),
      {"Verifique o cadastro de entidade!", "CEP da entidade do cliente não informado!",
       "Cidade não informada para o CEP da entidade do cliente!"});
}

void PedidoCabecalho::VerificaCepCliente() {
  if (Campo("CODIGO_CLIENTE").IsNull()) return;
  VerificaCep(
      "SELECT C.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
      "  FROM korva_fin.cliente C\n"
      "  LEFT JOIN korva_fin.cep CP ON CP.CEP = C.CEP\n"
      "  LEFT JOIN korva_fin.cidade CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE",
      Campo("CODIGO_CLIENTE").Value(),
      {"Verifique o detalhe do cliente no cadastro de entidade!", "CEP do cliente não informado!",
       "Cidade não informada para o CEP do cliente!"});
}

void PedidoCabecalho::DefineRegiaoVenda() {
  data::Field& regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
  if (!regiao.IsNull() && regiao.AsFloat() != 0) return;
  const Variant doCliente =
      BuscaValor("korva_fin.cliente", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", "", Campo("CODIGO_CLIENTE").Value());
  if (doCliente.IsNullOrEmpty())
    Recusa(" Este cliente não tem uma região de venda cadastrada.\r\n"
           " Cadastre uma região para o cliente ou informe uma região \r\n"
           " na tela de seleção de pedidos.",
           mtInformation);
  regiao.SetValue(doCliente);
}

void PedidoCabecalho::VerificaNumeroReservado() {
  if (editor == nullptr || !editor->NumeroReservadoVisivel()) return;
  if (Campo("NUMERO_RESERVADO_NOTA").AsFloat() > 0 && Campo("SERIE_RESERVADO_NOTA").AsString().empty())
    Recusa("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!",
           mtWarning);
  geraRegistroNumeroReservado();
}

void PedidoCabecalho::VerificaRegiaoUsuario() {
  if (vFiltro_digitacao_pedido != "R") return;
  const Variant regiao = Campo("SEQUENCIAL_REGIAO_VENDA").Value();
  const bool permitida =
      Permissao("VISUALIZAR_PEDIDOS") != 0
          ? ExisteRegistro("SELECT 1 FROM korva_fin.regiao_venda WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO",
                           {{"REGIAO", regiao}})
          : ExisteRegistro("SELECT 1 FROM korva_fin.regiao_usuario\n"
                           " WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO AND USUARIO = USER",
                           {{"REGIAO", regiao}});
  if (!permitida) Recusa("Região de Venda não permitida para o usuário! ", mtError);
}

void PedidoCabecalho::VerificaEquipeVenda() {
  if (vFiltro_digitacao_pedido != "E") {
    Campo("ID_EQUIPE_VENDA").Clear();
    return;
  }
  const std::string codigoEquipe = Campo("CODIGO_EQUIPE_VENDA").AsString();
  if (codigoEquipe.empty())
    Recusa("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", mtInformation);

  auto equipe = AbreConsulta(
      "SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO\n"
      "  FROM korva_ven.equipe_venda EV, korva_ven.equipe_venda_usuario EU\n"
      " WHERE EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA\n"
      "   AND EU.USERNAME = USER\n"
      "   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA",
      {{"CODIGO_EQUIPE_VENDA", Variant(codigoEquipe)}});
  if (equipe->IsEmpty()) {
    MessageDlg("O usuário \"" + UsuarioAtual() + "\" não possui permissão de cadastro de pedidos\r\n" +
                   "na Equipe de Venda informada ou a equipe de venda não existe.\r\n\r\n" +
                   "Informe uma Equipe de Venda válida!",
               mtInformation, TMsgDlgButtons{mbOK}, 0);
    if (editor != nullptr) TentaFocar(editor->EdicaoEquipeVenda());
    Abort();
  }
  Campo("ID_EQUIPE_VENDA").SetValue(equipe->FieldByName("ID_EQUIPE_VENDA").Value());
  Campo("DESCRICAO_EQUIPE_VENDA").SetValue(equipe->FieldByName("DESCRICAO").Value());

  const bool membro = ExisteRegistro(
      "SELECT 1\n"
      "  FROM korva_ven.entidade E\n"
      "  JOIN korva_fin.representante R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "  JOIN korva_ven.equipe_venda_membro M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
      "  JOIN korva_ven.equipe_venda_usuario U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND U.USERNAME = USER\n"
      "  JOIN korva_ven.equipe_venda EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA\n"
      " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE\n"
      "   AND TO_CHAR(EV.CODIGO_EQUIPE_VENDA) = :CODIGO_EQUIPE_VENDA",
      {{"CODIGO_ENTIDADE_REPRESENTANTE", Campo("CODIGO_ENTIDADE_REPRESENTANTE").Value()},
       {"CODIGO_EQUIPE_VENDA", Variant(codigoEquipe)}});
  if (membro) return;
  MessageDlg("Este representante não existe ou não está relacionado\r\ncom a Equipe de Venda informada !", mtWarning,
             TMsgDlgButtons{mbOK}, 0);
  if (editor != nullptr && !TentaFocar(editor->EdicaoAgente())) TentaFocar(editor->PaginasPedido());
  Abort();
}

void PedidoCabecalho::VerificaClienteBloqueado() {
  if (Campo("TIPO_ESPECIE_COBRANCA").AsString() == "CT") return;
  auto bloqueio = UltimoBloqueio(Campo("CODIGO_CLIENTE").Value());
  if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO").AsString() == "B")
    Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
}

void PedidoCabecalho::VerificaRemessaInativaSefaz() {
  if (Campo("TIPO_ESPECIE_COBRANCA").AsString() == "CT") return;
  auto bloqueio = UltimoBloqueio(Campo("CODIGO_CLIENTE_REMESSA").Value());
  if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO").AsString() == "B" &&
      bloqueio->FieldByName("TIPO_MOTIVO").AsInteger() == 7)
    Recusa("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!",
           mtError);
}

void PedidoCabecalho::VerificaClienteRepresentante() {
  if (!ExisteRegistro("SELECT 1 FROM korva_fin.cliente_representante\n"
                      " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
                      {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value()},
                       {"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").Value()}}))
    Recusa("Esse Cliente não é deste Representante!", mtError);
}

}  // namespace korva::sales

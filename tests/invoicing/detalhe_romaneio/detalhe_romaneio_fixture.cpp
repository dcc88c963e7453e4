#include "detalhe_romaneio_fixture.h"

namespace korva::test {

DetalheRomaneioFixture::DetalheRomaneioFixture() {
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, fantasia, ativa) VALUES (50, 'Transportes Norte', 'NORTE', 1)");
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, id_entidade, "
          "cgc) VALUES (5, 5, 'Transportes Norte Ltda', 50, '55.555.555/0001-55')");
  Execute("INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg) VALUES (3, 'Truck', 14000)");
  Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, capacidade_carga, codigo_tipo, "
          "ativo_inativo) VALUES (7, 'Caminhão 7', 1000, 3, 'A')");
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, permite_fechamento_frete_venda) "
          "VALUES (1, 'Expedição', 'KORVA', 1)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, "
          "codigo_unidade_medida) VALUES (1, 'P1', 'PICANHA', 10, 'KG')");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, cidade) VALUES (80, 'Mercado Sul', 'SP', 'Campinas')");
  Execute("UPDATE korva_fis.empresa SET uf = 'SP' WHERE codigo_empresa = 1");
  FaturamentoFixture::Romaneio({.romaneio = 10, .lacre = ""}, "AA");
  Execute("UPDATE korva_ven.romaneio SET sequencial_transportadora = 5, codigo_veiculo = 7, codigo_modalidade_frete = 1 "
          "WHERE sequencial_romaneio = 10");
  Execute("UPDATE korva_ven.pedido SET codigo_cliente = 80, numero_pedido = sequencial_pedido, expedido = 1");
  Execute("UPDATE korva_ven.item_pedido SET sequencial_produto = 1, modo_embarque = 'B', quantidade = 10, "
          "quantidade_original = 10, tipo_unidade_medida = 'K', valor_unitario = 20, quantidade_expedido = 3, "
          "quantidade_peso = 30, quantidade_faturar = 3, expedido = 0");
}

void DetalheRomaneioFixture::Item(int item, int pedido, double expedido, double peso, int cancelado,
                                  const std::string& modo) {
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "modo_embarque, quantidade, quantidade_original, quantidade_faturar, quantidade_expedido, quantidade_peso, "
          "cancelado, expedido) VALUES (" +
          std::to_string(item) + ", " + std::to_string(pedido) + ", 1, '" + modo + "', 10, 10, " +
          std::to_string(expedido) + ", " + std::to_string(expedido) + ", " + std::to_string(peso) + ", " +
          std::to_string(cancelado) + ", 0)");
}

void DetalheRomaneioFixture::AbreFechamento(const std::function<void(Detalhe&)>& acao) {
  if (!form_->Visible) {
    Mostra();
    TodosEstados();
  }
  form_->b_DesmarcarTodos->Click();
  Marca({10});
  bool aberto = false;
  const size_t errosAntes = erros_.messages.size();
  driver_.OnShowModal<Detalhe>([&](Detalhe& detalhe) {
    aberto = true;
    acao(detalhe);
    if (detalhe.Visible) detalhe.B_Sair->Click();
  });
  form_->b_fechamento->Click();
  EXPECT_TRUE(aberto) << "the detail form was not shown" << (erros_.messages.empty() ? "" : ": " + erros_.messages.back());
  // An error inside the form's handlers reaches the error form and would end `acao` unnoticed.
  if (!aceitaErros_ && erros_.messages.size() > errosAntes) ADD_FAILURE() << "error in the detail form: " << erros_.messages.back();
}

void DetalheRomaneioFixture::SaiSemGravar(Detalhe& detalhe) {
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  detalhe.B_Sair->Click();
}

Variant DetalheRomaneioFixture::Romaneio10(const std::string& coluna) {
  return Scalar("SELECT " + coluna + " FROM korva_ven.romaneio WHERE sequencial_romaneio = 10");
}

}  // namespace korva::test

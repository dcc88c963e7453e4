// The issued-notes list's "Eventos" played through the shipped libnotarel.so with korva-host
// run: the consult of the note's NF-e shows the events recorded for it and saves the selected
// event's XML into a folder. The host's session names no current company, so the store's login
// is missing and "Localizar" stops with its warning (the fetch itself is tested on the screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/host_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

const std::string kChave = "42260312345678000190550010000001231000001234";

TEST(NotarelEventosRunTest, EventosDaNFeMostradosEXmlBaixado) {
  test::HostDatabase db(false);
  for (const std::string& sql : {
           std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc) "
                       "VALUES (1, 'Korva Carnes', 'SC', '12.345.678/0001-90')"),
           std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
           std::string("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)"),
           std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')"),
           std::string("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Açougue Xaxim', 1)"),
           std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, cidade, id_entidade) "
                       "VALUES (10, 'Açougue Xaxim', 'SC', 'Xaxim', 100)"),
           std::string("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) "
                       "VALUES (1, 'Venda', 'S')"),
           std::string("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, situacao, "
                       "numero_documento, chave_acesso, valor_total) VALUES (50, 1, 1, 'A', 1, '" + kChave + "', 300)"),
           std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
                       "data_emissao, data_saida, codigo_cliente, origem, especie, serie, codigo_indice, "
                       "sequencial_categoria_pedido, id_nota_fiscal, valor_total) VALUES (1, 1, 1, 'I', TRUNC(SYSDATE), "
                       "TRUNC(SYSDATE), 10, 'A', 'NF', '1', 1, 1, 50, 300)"),
           std::string("INSERT INTO korva_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, "
                       "handle_edoc, data_hora, tipo, protocolo, situacao, motivo, xml) VALUES (1, 50, 7, "
                       "TO_DATE('18/03/2026', 'DD/MM/YYYY'), 'Autorização de Uso', '135260000001', 'AUTORIZADA', "
                       "'Autorizado o uso da NF-e', '<procEventoNFe>a</procEventoNFe>')"),
       })
    db.Sql(sql);
  test::TempDir pasta;
  auto run = db.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
                    "form TF_NotasFiscais\n"
                    "check CkbEmEmissao on\n"
                    "check CkbEmitidas on\n"
                    "check CkbCanceladas on\n"
                    "check CkbDenegadas on\n"
                    "click B_Localiza\n"
                    "grid DBGrid1 row 1\n"
                    "click btnEventos\n"
                    "form TF_Consultar_Eventos_NFe\n"
                    "click B_Imprime\n"
                    "message ok Atenção! Host não configurado!\n"
                    "click b_SelecionarTodos\n"
                    "click B_Exportar\n"
                    "folder " + pasta.Path().string() + "\n"
                    "message no Arquivos salvos na pasta selecionada. Deseja abrir a pasta?\n"
                    "click B_Visualiza\n"
                    "form TF_NotasFiscais\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Consultar_Eventos_NFe"), std::string::npos) << run.output;
  std::ifstream xml(pasta.File(kChave + "_Autorização de Uso_1.xml"), std::ios::binary);
  ASSERT_TRUE(xml) << run.output;
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(xml), {}), "<procEventoNFe>a</procEventoNFe>");
}

}  // namespace
}  // namespace korva

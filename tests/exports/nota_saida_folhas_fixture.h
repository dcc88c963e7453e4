#pragma once
// A database for the outbound-invoice forms that carry long notes over to further sheets, printed
// through the shipped libfaturel.so with korva-host run as the host prints a configured layout:
// a meat-packing company (1) and its company 6, their sales parameters, a customer in the
// country and one abroad, a carrier, a load list, and notes with their order, ICMS line and
// items. The notes are written by one script; the run leaves each note's character grid beside
// its print job.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::test {

struct NotaFolhas {
  int sequencial = 1;
  int numero = 815;
  int empresa = 1;
  int itens = 3;
  int cliente = 1;  // 2: the customer abroad
  std::string especie = "NF";
  std::string situacao = "G";
  std::string observacoesCorpo{};  // the body text ('\r' separates its lines)
  double baseIcms = 0;             // 0: the products total
};

class NotaSaidaFolhasTest : public testing::Test {
 protected:
  NotaSaidaFolhasTest() : database_(dir_.File("korva.db")) {
    CreateSchemaDatabase(database_, false);
    for (const char* sql : {
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username) SELECT 1, 'Faturamento', USER FROM dual",
             "INSERT INTO korva.config_korva (imprime_nota_saida, tabela_pauta) VALUES (NULL, 9)",
             "INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'Sao Paulo', 'SE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S')",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')",
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, "
             "cep, uf, fone) VALUES (1, 501, 'AGROPECUARIA BOA VISTA LTDA', 'RUA DAS FLORES', '120', 'CENTRO', "
             "'CAMPINAS', '13010-000', 'SP', '(19) 3232-1010')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, "
             "inscricao_estadual) VALUES (1, 1, 'BOA VISTA', 'J', '12345678000195', 'SP', '244123456110')",
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, cidade, uf) "
             "VALUES (2, 502, 'MEAT IMPORTERS LLC', 'HARBOUR ROAD', '9', 'ROTTERDAM', 'EX')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, uf) "
             "VALUES (2, 2, 'MEAT IMPORTERS', 'E', 'EX')",
             "INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
             "razao_social, endereco, numero, cidade, uf, cgc, inscricao_estadual) VALUES (5, 1, 5, "
             "'TRANSPORTES RAPIDO SUL LTDA', 'ROD. ANHANGUERA KM 100', 'S/N', 'LIMEIRA', 'SP', '11222333000144', "
             "'606123456119')",
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (500, 1)",
             "INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
             "codigo_situacao_tributaria, aliquota, observacao) VALUES (1, 'SE', 1, '000', 12, "
             "'ICMS RECOLHIDO CONFORME DECRETO 45.490/2000')",
             "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
             "VALUES (1, 'A', '02013000')",
         })
      script_ << sql << ";\n";
    for (int empresa : {1, 6}) {
      script_ << fmt::format("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, "
                             "sequencial_pais) VALUES ({0}, 'FRIGORIFICO {0}', 'FRIG', 1);\n",
                             empresa);
      script_ << fmt::format("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES ({});\n", empresa);
      script_ << fmt::format("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_selo_fiscal, "
                             "imprime_frete_nota, percentual_base, serie, controla_numeracao_nota) "
                             "VALUES ({}, 0, 0, 0, 'U', 1);\n",
                             empresa);
    }
  }

  void Layout(const std::string& exportName) {
    script_ << "UPDATE korva.config_korva SET imprime_nota_saida = '" << exportName << "';\n";
  }

  void Statement(const std::string& sql) { script_ << sql << ";\n"; }

  // The note, its order, its ICMS line and its items (product codes 1001, 1002, ... of 10 kg at
  // 8,00), listed for printing.
  void Nota(const NotaFolhas& nota) {
    const int pedido = 100 + nota.sequencial;
    const double total = 80.0 * nota.itens;
    Statement(fmt::format("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, "
                          "sequencial_romaneio, codigo_cliente, numero_pedido, sequencial_categoria_pedido, "
                          "observacao_nota) VALUES ({0}, {1}, 'F', 500, {2}, {3}, 1, "
                          "'ENTREGAR NO PORTO DE SANTOS')",
                          pedido, nota.empresa, nota.cliente, 4700 + nota.sequencial));
    Statement(fmt::format(
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, situacao, origem, especie, codigo_cliente, sequencial_transportadora, "
        "sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total, frete, "
        "despesas_acessorias, tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, marca, peso_bruto, "
        "peso_liquido, observacoes_corpo) VALUES ({0}, {1}, {2}, {3}, 500, '{4}', 'A', '{5}', {6}, 5, 1, "
        "TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('16/03/2024', 'DD/MM/YYYY'), {7}, {7}, 12.5, 0, 'C', "
        "'ABC1D23', 3, 'CAIXAS', 'KORVA', 152.5, 150, {8})",
        nota.sequencial, nota.numero, nota.empresa, pedido, nota.situacao, nota.especie, nota.cliente, total,
        nota.observacoesCorpo.empty() ? "NULL" : "'" + nota.observacoesCorpo + "'"));
    const double base = nota.baseIcms == 0 ? total : nota.baseIcms;
    Statement(fmt::format("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, "
                          "sequencial_nota_saida, codigo_natureza_operacao, codigo_tipo_imposto, "
                          "codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, observacao) "
                          "VALUES ({0}, {0}, 5101, 1, 1, {1}, 12, {2}, 'TRIBUTADA')",
                          nota.sequencial, base, base * 0.12));
    for (int i = 1; i <= nota.itens; ++i) {
      const int item = nextItem_++;
      Statement(fmt::format("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
                            "codigo_unidade_medida, sequencial_grupo_icms, id_classificacao_fiscal) "
                            "VALUES ({0}, {1}, 'CORTE BOVINO {0}', 'KG', 1, 1)",
                            item, 1000 + item));
      Statement(fmt::format("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                            "sequencial_produto, quantidade, peso, valor_unitario, codigo_situacao_tributaria, "
                            "aliquota_icms, codigo_unidade_medida) VALUES ({0}, {1}, {0}, 2, 10, 8, '000', 12, 'KG')",
                            item, nota.sequencial));
    }
    notas_ += (notas_.empty() ? "" : ",") + std::to_string(nota.sequencial);
  }

  // Writes the rows, then prints the listed notes through `exportName` with `script` answering.
  ProcessResult Imprime(const std::string& exportName, const std::string& script = "print OK\n") {
    Layout(exportName);
    const std::string dados = dir_.File("dados.sql");
    std::ofstream(dados) << script_.str();
    script_.str("");
    auto carga = RunProcess({HostProgram(), "sql", database_, "-f", dados});
    EXPECT_EQ(carga.exitCode, 0) << carga.output;
    const std::string roteiro = dir_.File("roteiro.txt");
    std::ofstream(roteiro) << script;
    return RunProcess({HostProgram(), "run", database_, FaturelLibrary(), exportName, "--notas", notas_, "--script",
                       roteiro, "--out", Saida()},
                      "", dir_.Path());
  }

  std::string Sql(const std::string& sql) {
    auto run = RunProcess({HostProgram(), "sql", database_, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    return run.output;
  }

  std::string Saida() { return dir_.File("saida"); }

  // The character grid of the `job`-th print job (1-based) of the run.
  std::string Grade(int job = 1) {
    std::ifstream grid(Saida() + "/" + componente_ + (job == 1 ? "" : "-" + std::to_string(job)) + ".txt");
    std::ostringstream text;
    text << grid.rdbuf();
    return text.str();
  }

  // Line `line` of page `page` of the job's grid, from column 1.
  std::string Linha(int line, int page = 1, int job = 1) {
    std::istringstream grid(Grade(job));
    std::string row;
    const std::string prefix = (line < 10 ? "  " : line < 100 ? " " : "") + std::to_string(line) + "|";
    int seen = 0;
    while (std::getline(grid, row))
      if (row.rfind(prefix, 0) == 0 && ++seen == page) return row.substr(prefix.size());
    return "(no line " + std::to_string(line) + ")";
  }

  // The text at `column` (1-based) of a grid line, `length` characters.
  std::string Em(int line, int column, int length, int page = 1, int job = 1) {
    const std::string row = Linha(line, page, job);
    if (static_cast<int>(row.size()) < column) return "";
    return row.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
  }

  TempDir dir_;
  std::string database_;
  std::string componente_ = "RDprint";  // the print component whose jobs the run prints
  std::ostringstream script_;
  std::string notas_;
  int nextItem_ = 1;
};

}  // namespace korva::test
